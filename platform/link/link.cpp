// SPDX-License-Identifier: GPL-3.0-or-later
#include "link.h"

#include "platform/desktop/desktop.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStringDecoder>

#include <optional>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>
#endif

// Wire format (all integers big-endian):
//   frame  = u32 bodyLength, body            bodyLength in [2, MaxMessageBytes - 4]
//   body   = u8 op, u8 fieldCount, fields    the body is consumed exactly, no trailing bytes
//   field  = u16 length, UTF-8 bytes         length <= MaxTextBytes, no NUL, valid UTF-8
//   ops    = 0x01 initiate (service, topic), 0x02 poke (item, text), 0x03 execute (command)
//   reply  = one byte: 0x01 accepted, 0x00 refused
// A frame that breaks any of these rules gets no reply: the server closes the connection.

namespace pausaro::link {

namespace {

constexpr int HeaderBytes = 4;
constexpr int MaxBodyBytes = MaxMessageBytes - HeaderBytes;
static_assert(MaxTextBytes <= 0xFFFF, "field lengths are 16 bits");
static_assert(MaxBodyBytes > MaxTextBytes, "a frame must hold the largest text");

enum Op : quint8 { OpInitiate = 0x01, OpPoke = 0x02, OpExecute = 0x03 };
constexpr char ReplyRefused = 0x00;
constexpr char ReplyAccepted = 0x01;

struct Message
{
    Op op;
    QStringList fields;
};

int expectedFieldCount(quint8 op)
{
    switch (op) {
    case OpInitiate:
    case OpPoke:
        return 2;
    case OpExecute:
        return 1;
    default:
        return -1;
    }
}

quint32 readU32(const char *p)
{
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
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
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
        const int length = (int(uchar(body[pos])) << 8) | int(uchar(body[pos + 1]));
        pos += 2;
        if (length > MaxTextBytes || body.size() - pos < length)
            return std::nullopt;
        std::optional<QString> field = decodeField(body.sliced(pos, length));
        if (!field)
            return std::nullopt;
        message.fields.append(*field);
        pos += length;
    }
    if (pos != body.size())
        return std::nullopt;
    return message;
}

// Builds a frame; empty when a field is over MaxTextBytes (such a frame would be refused anyway).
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
    appendU32(frame, quint32(body.size()));
    frame.append(body);
    return frame;
}

// True when a server can listen at a path of this many bytes. QLocalServer with access options binds
// first at "<path>XXXXXX/s" (a private temporary folder beside the socket) and renames the socket
// into place, so the name must leave room for that suffix and the terminating NUL.
constexpr qsizetype maxSocketPathBytes()
{
#ifdef Q_OS_UNIX
    constexpr qsizetype BindSuffixBytes = 8;
    return qsizetype(sizeof(sockaddr_un::sun_path)) - BindSuffixBytes - 1;
#else
    return -1;
#endif
}

// Service names are case-insensitive, so the socket is named after the folded name.
desktop::PrivateFile locateSocket(const QString &service)
{
    return desktop::privateFile(service.toLower(), QStringLiteral(".socket"), maxSocketPathBytes());
}

bool peerIsSameUser(QLocalSocket *socket)
{
#ifdef Q_OS_LINUX
    struct ucred cred = {};
    socklen_t len = sizeof(cred);
    if (::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof(cred))
        return false;
    return cred.uid == ::geteuid();
#else
    // Elsewhere the owner-only socket file and folder keep other users out.
    Q_UNUSED(socket);
    return true;
#endif
}

} // namespace

QString socketPath(const QString &service)
{
    return locateSocket(service).path;
}

// ---- server ----

LinkServer::LinkServer(const QString &service, QObject *parent)
    : QObject(parent)
    , m_service(service)
{
}

LinkServer::~LinkServer()
{
    close();
}

void LinkServer::setTopicHandler(TopicHandler handler)
{
    m_topicHandler = std::move(handler);
}

void LinkServer::setPokeHandler(PokeHandler handler)
{
    m_pokeHandler = std::move(handler);
}

void LinkServer::setExecuteHandler(ExecuteHandler handler)
{
    m_executeHandler = std::move(handler);
}

bool LinkServer::listen()
{
    if (isListening())
        return true;
    // The program goes on without the link; one line tells whoever reads the output why.
    const auto refuse = [this](const QString &problem) {
        qWarning("Pausaro: no link for %s (%s); going on without it.", qUtf8Printable(m_service),
                 qUtf8Printable(problem));
        return false;
    };
    const desktop::PrivateFile location = locateSocket(m_service);
    if (location.path.isEmpty())
        return refuse(location.problem);
    const QString &path = location.path;

    // A socket file that still answers belongs to a running server; only a dead one is removed.
    {
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(500)) {
            probe.abort();
            return refuse(QStringLiteral("another server already answers at %1").arg(path));
        }
    }
    QLocalServer::removeServer(path);

    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path)) {
        const QString problem = QStringLiteral("%1: %2").arg(path, server->errorString());
        delete server;
        return refuse(problem);
    }
    connect(server, &QLocalServer::newConnection, this, &LinkServer::onNewConnection);
    m_server = server;
    return true;
}

void LinkServer::close()
{
    if (m_server) {
        m_server->close();
        m_server->deleteLater();
        m_server = nullptr;
    }
    const QList<QLocalSocket *> sockets = m_topics.keys();
    m_topics.clear();
    for (QLocalSocket *socket : sockets) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

bool LinkServer::isListening() const
{
    return m_server && m_server->isListening();
}

void LinkServer::onNewConnection()
{
    while (m_server && m_server->hasPendingConnections()) {
        QLocalSocket *socket = m_server->nextPendingConnection();
        if (!peerIsSameUser(socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setParent(this);
        // Qt reads no further than one frame ahead of us, so a peer cannot grow our memory.
        socket->setReadBufferSize(MaxMessageBytes);
        m_topics.insert(socket, std::nullopt);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { dropConnection(socket); });
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void LinkServer::dropConnection(QLocalSocket *socket)
{
    if (!m_topics.remove(socket))
        return;
    socket->disconnect(this);
    // Replies to the frames before the bad one are still owed; they fit the socket buffer.
    socket->flush();
    socket->abort();
    socket->deleteLater();
}

void LinkServer::onReadyRead(QLocalSocket *socket)
{
    QPointer<QLocalSocket> guard(socket);
    while (guard && m_topics.contains(socket) && socket->bytesAvailable() >= HeaderBytes) {
        char header[HeaderBytes];
        socket->peek(header, HeaderBytes);
        const quint32 bodyLength = readU32(header);
        if (bodyLength < 2 || bodyLength > quint32(MaxBodyBytes)) {
            dropConnection(socket);
            return;
        }
        if (socket->bytesAvailable() < HeaderBytes + qint64(bodyLength))
            return; // the rest of the frame has not arrived yet
        const QByteArray frame = socket->read(HeaderBytes + bodyLength);
        const std::optional<Message> message = parseBody(QByteArrayView(frame).sliced(HeaderBytes));
        if (!message) {
            dropConnection(socket);
            return;
        }

        const std::optional<QString> topic = m_topics.value(socket);
        bool accepted = false;
        switch (message->op) {
        case OpInitiate:
            if (message->fields[0].compare(m_service, Qt::CaseInsensitive) != 0) {
                dropConnection(socket);
                return;
            }
            accepted = m_topicHandler && m_topicHandler(message->fields[1]);
            if (m_topics.contains(socket))
                m_topics[socket] = accepted ? std::optional<QString>(message->fields[1]) : std::nullopt;
            break;
        case OpPoke:
            if (!topic) {
                dropConnection(socket);
                return;
            }
            accepted = m_pokeHandler && m_pokeHandler(*topic, message->fields[0], message->fields[1]);
            break;
        case OpExecute:
            if (!topic) {
                dropConnection(socket);
                return;
            }
            accepted = m_executeHandler && m_executeHandler(*topic, message->fields[0]);
            break;
        }
        // A handler may have closed the server or this connection.
        if (!guard || !m_topics.contains(socket))
            return;
        socket->write(QByteArray(1, accepted ? ReplyAccepted : ReplyRefused));
    }
}

// ---- client ----

LinkClient::LinkClient() = default;

LinkClient::~LinkClient()
{
    terminate();
}

bool LinkClient::initiate(const QString &service, const QString &topic, int timeoutMs)
{
    terminate();
    const QString path = socketPath(service);
    const QByteArray frame = buildFrame(OpInitiate, {service, topic});
    if (path.isEmpty() || frame.isEmpty())
        return false;
    QDeadlineTimer deadline(qMax(0, timeoutMs));
    m_socket = new QLocalSocket;
    m_socket->connectToServer(path);
    if (!m_socket->waitForConnected(int(deadline.remainingTime()))) {
        terminate();
        return false;
    }
    if (!request(frame, int(deadline.remainingTime()))) {
        terminate();
        return false;
    }
    m_initiated = true;
    return true;
}

bool LinkClient::poke(const QString &item, const QString &text, int timeoutMs)
{
    if (!isConnected())
        return false;
    const QByteArray frame = buildFrame(OpPoke, {item, text});
    return !frame.isEmpty() && request(frame, timeoutMs);
}

bool LinkClient::execute(const QString &command, int timeoutMs)
{
    if (!isConnected())
        return false;
    const QByteArray frame = buildFrame(OpExecute, {command});
    return !frame.isEmpty() && request(frame, timeoutMs);
}

void LinkClient::terminate()
{
    m_initiated = false;
    if (!m_socket)
        return;
    m_socket->abort();
    delete m_socket;
    m_socket = nullptr;
}

bool LinkClient::isConnected() const
{
    return m_initiated && m_socket && m_socket->state() == QLocalSocket::ConnectedState;
}

// Sends one frame and waits for its one-byte reply. A missing or late reply ends the conversation,
// so a reply that arrives after the timeout can never be taken for the answer to a later request.
bool LinkClient::request(const QByteArray &frame, int timeoutMs)
{
    QDeadlineTimer deadline(qMax(0, timeoutMs));
    bool ok = m_socket->write(frame) == frame.size();
    while (ok && m_socket->bytesToWrite() > 0)
        ok = m_socket->waitForBytesWritten(int(deadline.remainingTime()));
    while (ok && m_socket->bytesAvailable() < 1)
        ok = m_socket->waitForReadyRead(int(deadline.remainingTime()));
    char reply = ReplyRefused;
    if (!ok || m_socket->read(&reply, 1) != 1) {
        terminate();
        return false;
    }
    return reply == ReplyAccepted;
}

} // namespace pausaro::link
