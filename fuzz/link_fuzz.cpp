// SPDX-License-Identifier: GPL-3.0-or-later
// Link frames: the server's reader over arbitrary bytes arriving in pieces. It must never hold more
// than one frame, must read the same frames whatever the pieces, and a frame it reads must be built
// again byte for byte from its fields (so no byte of a field is lost or changed).
//
// Input: byte 0 = size of the pieces the rest arrives in (1 to 256); the rest is what a client sends.

#include "platform/link/wire.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace pausaro::link;

namespace {

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "link_fuzz: %s\n", what);
        std::abort();
    }
}

struct Outcome
{
    std::vector<QByteArray> frames; // each frame read, as rebuilt from its fields
    wire::Take end = wire::Take::Incomplete;
};

// Reads `bytes` the way the server does: appended piece by piece, every complete frame taken off.
Outcome read(const QByteArray &bytes, qsizetype pieceSize)
{
    Outcome outcome;
    QByteArray pending;
    for (qsizetype offset = 0; offset < bytes.size(); offset += pieceSize) {
        pending += bytes.mid(offset, pieceSize);
        qsizetype pos = 0;
        for (;;) {
            wire::Message message;
            qsizetype used = 0;
            const wire::Take take = wire::takeFrame(QByteArrayView(pending).sliced(pos), message, used);
            if (take == wire::Take::Malformed) {
                outcome.end = take;
                return outcome;
            }
            if (take == wire::Take::Incomplete)
                break;
            check(used > wire::HeaderBytes && used <= MaxMessageBytes, "frame size out of range");
            const QByteArray rebuilt = wire::buildFrame(message.op, message.fields);
            check(rebuilt == pending.mid(pos, used), "a frame's fields do not build the same bytes again");
            outcome.frames.push_back(rebuilt);
            pos += used;
        }
        pending.remove(0, pos);
        check(pending.size() < MaxMessageBytes, "more than one frame held back");
    }
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const qsizetype pieceSize = qsizetype(data[0]) + 1;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const Outcome inPieces = read(bytes, pieceSize);
    const Outcome whole = read(bytes, qMax<qsizetype>(1, bytes.size()));
    check(inPieces.frames == whole.frames, "the frames read depend on how the bytes arrive");
    check(inPieces.end == whole.end, "the end of the stream depends on how the bytes arrive");
    return 0;
}
