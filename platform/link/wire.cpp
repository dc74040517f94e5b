// SPDX-License-Identifier: GPL-3.0-or-later
#include "wire.h"

#include <QStringDecoder>

#include <optional>

namespace pausaro::link::wire {

namespace {

// The count doubles as the check that an opcode is known: any other byte gives -1, which makes
// parseBody reject the body.
int expectedFieldCount(quint8 op)
{
    switch (op) {
    case OpInitiate:
    case OpPoke:
        return 2;
    case OpExecute:
    case OpRequest:
        return 1;
    default:
        return -1;
    }
}

quint32 readU32(const char *p)
{
    // Read as uchar because char may be signed, and a byte of 0x80 or more would then sign-extend
    // over the higher bits.
    const auto *u = reinterpret_cast<const uchar *>(p);
    return (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | quint32(u[3]);
}

void appendU32(QByteArray &out, quint32 v)
{
    out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

std::optional<QString> decodeField(QByteArrayView bytes)
{
    if (bytes.contains('\0'))
        return std::nullopt;
    // Every byte is kept: a leading U+FEFF is part of the field, not a byte order mark to drop.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Parses one body (without its length header). Nothing when it breaks any rule of the format.
std::optional<Message> parseBody(QByteArrayView body)
{
    if (body.size() < 2)
        return std::nullopt;
    const quint8 op = quint8(body[0]);
    const int count = expectedFieldCount(op);
    if (count < 0 || quint8(body[1]) != count)
        return std::nullopt;
    Message message{Op(op), {}};
    qsizetype pos = 2;
    for (int i = 0; i < count; ++i) {
        if (body.size() - pos < 2)
            return std::nullopt;
        // Big-endian, and counted in bytes of UTF-8 rather than characters: 0x01 0x2C gives 300.
        const int length = (int(uchar(body[pos])) << 8) | int(uchar(body[pos + 1]));
        pos += 2;
        // pos never exceeds the body size here, so the difference is the bytes left and the slice
        // below stays in range.
        if (length > MaxTextBytes || body.size() - pos < length)
            return std::nullopt;
        std::optional<QString> field = decodeField(body.sliced(pos, length));
        if (!field)
            return std::nullopt;
        message.fields.append(*field);
        pos += length;
    }
    // Bytes left over after the last field make the body invalid, so the outer length and the
    // field lengths must agree exactly.
    if (pos != body.size())
        return std::nullopt;
    return message;
}

} // namespace

// Only a Frame result fills message and sets used above 0; the server then advances by used and
// calls again, taking queued frames in order.
Take takeFrame(QByteArrayView bytes, Message &message, qsizetype &used)
{
    used = 0;
    if (bytes.size() < HeaderBytes)
        return Take::Incomplete;
    const quint32 bodyLength = readU32(bytes.data());
    // Judged before the body arrives, so an oversized claim is refused at once instead of being
    // buffered. The minimum of 2 covers the opcode and field count.
    if (bodyLength < 2 || bodyLength > quint32(MaxBodyBytes))
        return Take::Malformed;
    if (bytes.size() - HeaderBytes < qsizetype(bodyLength))
        return Take::Incomplete;
    std::optional<Message> parsed = parseBody(bytes.sliced(HeaderBytes, bodyLength));
    if (!parsed)
        return Take::Malformed;
    message = std::move(*parsed);
    used = HeaderBytes + qsizetype(bodyLength);
    return Take::Frame;
}

// An empty result means a field was too long; LinkClient then fails the call without sending
// anything.
QByteArray buildFrame(Op op, const QStringList &fields)
{
    QByteArray body;
    body.append(char(op)).append(char(fields.size()));
    for (const QString &field : fields) {
        const QByteArray utf8 = field.toUtf8();
        if (utf8.size() > MaxTextBytes)
            return {};
        body.append(char(utf8.size() >> 8)).append(char(utf8.size()));
        body.append(utf8);
    }
    QByteArray frame;
    // The length excludes the header itself: poking "On" into "Text1" gives 2 + (2 + 5) + (2 + 2)
    // = 13, sent as 00 00 00 0D.
    appendU32(frame, quint32(body.size()));
    frame.append(body);
    return frame;
}

} // namespace pausaro::link::wire
