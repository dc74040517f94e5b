// SPDX-License-Identifier: GPL-3.0-or-later
#include "link.h"

#include "platform/desktop/desktop.h"
#include "platform/link/wire.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QPointer>
#include <QSocketNotifier>
#include <QStringDecoder>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

namespace pausaro::link {

using namespace wire;

namespace {

// True when a server can listen at a path of this many bytes. The server binds first at
// "<path>XXXXXX/s" (a private temporary folder beside the socket) and links the socket into place,
// so the name must leave room for that suffix and the terminating NUL.
constexpr qsizetype maxSocketPathBytes()
{
    constexpr qsizetype BindSuffixBytes = 8;
    return qsizetype(sizeof(sockaddr_un::sun_path)) - BindSuffixBytes - 1;
}

// Service names are case-insensitive, so the socket is named after the folded name.
desktop::PrivateFile locateSocket(const QString &service)
{
    return desktop::privateFile(service.toLower(), QStringLiteral(".socket"), maxSocketPathBytes());
}

bool peerIsSameUser(int fd)
{
#ifdef Q_OS_LINUX
    struct ucred cred = {};
    socklen_t len = sizeof(cred);
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof(cred))
        return false;
    return cred.uid == ::geteuid();
#else
    // Elsewhere the owner-only socket file and folder keep other users out.
    Q_UNUSED(fd);
    return true;
#endif
}

} // namespace

QString socketPath(const QString &service)
{
    return locateSocket(service).path;
}

// ---- server ----

struct LinkServer::Connection
{
    QLocalSocket *socket = nullptr;
    // The topic initiated (none before an accepted initiate).
    std::optional<QString> topic;
    // Bytes of a frame that has not arrived in full; never more than one frame.
    QByteArray partial;
    // Runs while a frame is incomplete, from connecting until the first frame, and while a
    // connection that poked nothing is silent after its replies; so a program with no connection,
    // or only conversations that poked, has no timer at all. A child of the socket, so it goes
    // with it, after any signal of it.
    QTimer *deadline = nullptr;
    // Set while the frames of this connection are being handled: a handler that lets events run
    // must not start a second pass over the same bytes.
    bool handling = false;
    // The last accepted text of each item poked, for the conversation-end handler.
    std::vector<std::pair<QString, QString>> lastPokes;
};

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

void LinkServer::setRequestHandler(RequestHandler handler)
{
    m_requestHandler = std::move(handler);
}

void LinkServer::setExecuteHandler(ExecuteHandler handler)
{
    m_executeHandler = std::move(handler);
}

void LinkServer::setConversationEndHandler(ConversationEndHandler handler)
{
    m_endHandler = std::move(handler);
}

void LinkServer::setFrameTimeout(std::chrono::milliseconds timeout)
{
    m_frameTimeout = timeout;
}

namespace {

std::optional<sockaddr_un> socketAddress(const QByteArray &path)
{
    sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof(addr.sun_path))
        return std::nullopt;
    memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    return addr;
}

// Whether a server accepts connections at the socket file: a refused connection means the file was
// left by a server that is gone; a full queue still means a live one.
bool serverAnswers(const sockaddr_un &addr)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return true; // cannot tell: leave the socket alone
    const int rc = ::connect(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof(addr));
    const bool refused = rc != 0 && (errno == ECONNREFUSED || errno == ENOENT);
    ::close(fd);
    return !refused;
}

QString systemError(const QString &what)
{
    return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(::strerror(errno)));
}

} // namespace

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
    const QByteArray nativePath = QFile::encodeName(path);
    const std::optional<sockaddr_un> target = socketAddress(nativePath);
    if (!target)
        return refuse(QStringLiteral("%1: name too long for a socket").arg(path));

    // The socket is bound in a private temporary folder beside its place, closed to everyone but
    // the user, and then linked into place: linking never replaces a file, so a live server's
    // socket is never taken over, and the socket is never reachable with wider permissions.
    QByteArray tempDir = nativePath + "XXXXXX";
    if (!::mkdtemp(tempDir.data()))
        return refuse(systemError(path));
    const QByteArray tempPath = tempDir + "/s";
    const auto cleanUpTemp = [&] {
        ::unlink(tempPath.constData());
        ::rmdir(tempDir.constData());
    };
    const std::optional<sockaddr_un> tempAddr = socketAddress(tempPath);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0 || !tempAddr || ::bind(fd, reinterpret_cast<const sockaddr *>(&*tempAddr), sizeof(*tempAddr)) != 0
        || ::chmod(tempPath.constData(), 0600) != 0 || ::listen(fd, 64) != 0) {
        const QString problem = systemError(path);
        if (fd >= 0)
            ::close(fd);
        cleanUpTemp();
        return refuse(problem);
    }
    bool linked = ::link(tempPath.constData(), nativePath.constData()) == 0;
    if (!linked && errno == EEXIST) {
        struct stat st = {};
        if (::lstat(nativePath.constData(), &st) == 0 && !S_ISSOCK(st.st_mode)) {
            errno = EEXIST;
        } else if (serverAnswers(*target)) {
            ::close(fd);
            cleanUpTemp();
            return refuse(QStringLiteral("another server already answers at %1").arg(path));
        } else if (::unlink(nativePath.constData()) == 0 || errno == ENOENT) {
            linked = ::link(tempPath.constData(), nativePath.constData()) == 0;
        }
    }
    const QString problem = linked ? QString() : systemError(path);
    cleanUpTemp();
    struct stat st = {};
    if (!linked || ::lstat(nativePath.constData(), &st) != 0) {
        ::close(fd);
        return refuse(linked ? systemError(path) : problem);
    }

    m_listenFd = fd;
    m_socketPath = path;
    m_socketDevice = quint64(st.st_dev);
    m_socketInode = quint64(st.st_ino);
    m_reserveFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    m_acceptNotifier = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    connect(m_acceptNotifier, &QSocketNotifier::activated, this, &LinkServer::onAcceptReady);
    return true;
}

void LinkServer::close()
{
    if (m_listenFd >= 0) {
        delete m_acceptNotifier;
        m_acceptNotifier = nullptr;
        delete m_acceptRetry;
        m_acceptRetry = nullptr;
        // Only our own socket is removed: a server started after us may have replaced it.
        const QByteArray nativePath = QFile::encodeName(m_socketPath);
        struct stat st = {};
        if (::lstat(nativePath.constData(), &st) == 0 && quint64(st.st_dev) == m_socketDevice
            && quint64(st.st_ino) == m_socketInode)
            ::unlink(nativePath.constData());
        ::close(m_listenFd);
        m_listenFd = -1;
        if (m_reserveFd >= 0)
            ::close(m_reserveFd);
        m_reserveFd = -1;
    }
    auto connections = std::move(m_connections);
    m_connections.clear();
    for (auto &[socket, connection] : connections) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

bool LinkServer::isListening() const
{
    return m_listenFd >= 0;
}

int LinkServer::connectionCount() const
{
    return int(m_connections.size());
}

void LinkServer::onAcceptReady()
{
    while (m_listenFd >= 0) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0) {
            adopt(fd);
            continue;
        }
        switch (errno) {
        case EINTR:
        case ECONNABORTED:
        case EPROTO:
            continue;
        case EMFILE:
        case ENFILE:
        case ENOBUFS:
        case ENOMEM:
            shedOneConnection();
            return;
        default:
            return; // EAGAIN: nobody is waiting any more
        }
    }
}

// Out of descriptors: a pending connection would wake us again at once and for ever. The reserve
// descriptor is given up for a moment to accept the newcomer and close it, so the client hears at
// once that it is not served; when even that fails, accepting pauses until a connection closes or
// a second has passed.
void LinkServer::shedOneConnection()
{
    if (m_reserveFd >= 0) {
        ::close(m_reserveFd);
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
        m_reserveFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (fd >= 0)
            return;
    }
    if (m_reserveFd < 0)
        m_reserveFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    m_acceptNotifier->setEnabled(false);
    if (!m_acceptRetry) {
        m_acceptRetry = new QTimer(this);
        m_acceptRetry->setSingleShot(true);
        m_acceptRetry->setInterval(1000);
        connect(m_acceptRetry, &QTimer::timeout, this, [this] {
            if (m_acceptNotifier)
                m_acceptNotifier->setEnabled(true);
        });
    }
    m_acceptRetry->start();
}

void LinkServer::adopt(int fd)
{
    if (!peerIsSameUser(fd)) {
        ::close(fd);
        return;
    }
    if (int(m_connections.size()) >= MaxConnections) {
        // Told, so that the client says "busy" rather than "not running"; never waited for.
        ::send(fd, &ReplyBusy, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        ::close(fd);
        return;
    }
    auto *socket = new QLocalSocket(this);
    if (!socket->setSocketDescriptor(qintptr(fd), QLocalSocket::ConnectedState, QIODevice::ReadWrite)) {
        ::close(fd);
        delete socket;
        return;
    }
    // Qt reads no further than one frame ahead of us; onReadyRead empties its buffer every time.
    socket->setReadBufferSize(MaxMessageBytes);
    auto connection = std::make_unique<Connection>();
    connection->socket = socket;
    connection->deadline = new QTimer(socket);
    connection->deadline->setSingleShot(true);
    connection->deadline->setInterval(m_frameTimeout);
    connect(connection->deadline, &QTimer::timeout, this, [this, socket] { dropConnection(socket); });
    connection->deadline->start();
    m_connections.emplace(socket, std::move(connection));
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] { dropConnection(socket); });
    if (socket->bytesAvailable() > 0)
        onReadyRead(socket);
}

void LinkServer::dropConnection(QLocalSocket *socket)
{
    const auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    std::unique_ptr<Connection> connection = std::move(it->second);
    m_connections.erase(it);
    connection->deadline->stop();
    socket->disconnect(this);
    // Replies to the frames before the bad one are still owed; as much as the system takes now.
    socket->flush();
    socket->abort();
    socket->deleteLater();
    // A descriptor is free again.
    if (m_acceptNotifier && !m_acceptNotifier->isEnabled()) {
        m_acceptNotifier->setEnabled(true);
        if (m_acceptRetry)
            m_acceptRetry->stop();
    }
    // Last, so a handler that lets events run sees the server in order.
    if (m_endHandler && connection->topic) {
        const ConversationEndHandler handler = m_endHandler;
        for (const auto &[item, text] : connection->lastPokes)
            handler(*connection->topic, item, text);
    }
}

void LinkServer::onReadyRead(QLocalSocket *socket)
{
    QPointer<QLocalSocket> guard(socket);
    const auto alive = [&] { return guard && m_connections.count(socket) != 0; };
    if (!alive())
        return;
    Connection *connection = m_connections.at(socket).get();
    if (connection->handling)
        return; // the pass under way reads these bytes too
    connection->handling = true;
    bool completed = false;
    // Qt's buffer is emptied every time: it stops reading from the system once its buffer is full,
    // and starts again only when the buffer is read empty.
    while (socket->bytesAvailable() > 0) {
        connection->partial += socket->readAll();
        if (!alive())
            return;
        qsizetype pos = 0;
        for (;;) {
            Message message;
            qsizetype used = 0;
            const Take take = takeFrame(QByteArrayView(connection->partial).sliced(pos), message, used);
            if (take == Take::Malformed) {
                dropConnection(socket);
                return;
            }
            if (take == Take::Incomplete)
                break; // the rest of the frame has not arrived yet
            pos += used;
            // The frame is complete: a handler that lets events run must not see it time out.
            connection->deadline->stop();
            if (!handleMessage(*connection, message))
                return;
            if (!alive())
                return;
            completed = true;
        }
        connection->partial.remove(0, pos);
        // Replies go out now; what the system cannot take waits in the socket, up to a bound.
        socket->flush();
        if (!alive())
            return;
        if (socket->bytesToWrite() > MaxUnsentReplyBytes) {
            dropConnection(socket);
            return;
        }
    }
    connection->handling = false;
    if (!connection->partial.isEmpty()) {
        if (completed || !connection->deadline->isActive())
            connection->deadline->start();
    } else if (connection->lastPokes.empty()) {
        // Every frame is answered and nothing was poked: a client that stays silent now only holds
        // a place, and is closed when the time runs out.
        connection->deadline->start();
    } else {
        // A conversation that poked (the saver's "On") stays open until the client ends it, as its
        // end is what tells the reminder the client is gone.
        connection->deadline->stop();
    }
}

void LinkServer::rememberPoke(Connection &connection, const QString &item, const QString &text)
{
    for (auto &[known, last] : connection.lastPokes) {
        if (known == item) {
            last = text;
            return;
        }
    }
    // Items are few; a client inventing many only costs it its own connection's memory, bounded here.
    if (connection.lastPokes.size() < 16)
        connection.lastPokes.emplace_back(item, text);
}

bool LinkServer::handleMessage(Connection &connection, const Message &message)
{
    QLocalSocket *socket = connection.socket;
    QPointer<QLocalSocket> guard(socket);
    const std::optional<QString> topic = connection.topic;
    bool accepted = false;
    QByteArray value; // the encoded value of an accepted request
    switch (message.op) {
    case OpInitiate:
        if (message.fields[0].compare(m_service, Qt::CaseInsensitive) != 0) {
            dropConnection(socket);
            return false;
        }
        accepted = m_topicHandler && m_topicHandler(message.fields[1]);
        break;
    case OpPoke:
        if (!topic) {
            dropConnection(socket);
            return false;
        }
        accepted = m_pokeHandler && m_pokeHandler(*topic, message.fields[0], message.fields[1]);
        if (accepted && guard && m_connections.count(socket) != 0)
            rememberPoke(connection, message.fields[0], message.fields[1]);
        break;
    case OpExecute:
        if (!topic) {
            dropConnection(socket);
            return false;
        }
        accepted = m_executeHandler && m_executeHandler(*topic, message.fields[0]);
        break;
    case OpRequest:
        if (!topic) {
            dropConnection(socket);
            return false;
        }
        if (m_requestHandler) {
            if (const std::optional<QString> text = m_requestHandler(*topic, message.fields[0])) {
                value = text->toUtf8();
                accepted = value.size() <= MaxTextBytes;
            }
        }
        break;
    }
    // A handler may have closed the server or this connection.
    if (!guard || m_connections.count(socket) == 0)
        return false;
    if (message.op == OpInitiate)
        connection.topic = accepted ? std::optional<QString>(message.fields[1]) : std::nullopt;
    QByteArray reply(1, accepted ? ReplyAccepted : ReplyRefused);
    if (accepted && message.op == OpRequest)
        reply.append(char(value.size() >> 8)).append(char(value.size() & 0xFF)).append(value);
    socket->write(reply);
    return true;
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
    m_busy = false;
    const QString path = socketPath(service);
    const QByteArray frame = buildFrame(OpInitiate, {service, topic});
    if (path.isEmpty() || frame.isEmpty())
        return false;
    QDeadlineTimer deadline(qMax(0, timeoutMs));
    m_socket = new QLocalSocket;
    m_socket->connectToServer(path);
    if (!m_socket->waitForConnected(int(deadline.remainingTime()))) {
        // A socket whose server does not take the connection in time (its queue is full) has a
        // live server behind it; a missing or refused one has none.
        m_busy = m_socket->error() == QLocalSocket::SocketTimeoutError;
        terminate();
        return false;
    }
    if (!transact(frame, int(deadline.remainingTime()))) {
        // A server that accepted the connection and then did not answer (it said it is busy,
        // closed it, or let the time run out) is running.
        m_busy = m_lastReply != ReplyRefused;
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
    return !frame.isEmpty() && transact(frame, timeoutMs);
}

bool LinkClient::execute(const QString &command, int timeoutMs)
{
    if (!isConnected())
        return false;
    const QByteArray frame = buildFrame(OpExecute, {command});
    return !frame.isEmpty() && transact(frame, timeoutMs);
}

std::optional<QString> LinkClient::request(const QString &item, int timeoutMs)
{
    if (!isConnected())
        return std::nullopt;
    const QByteArray frame = buildFrame(OpRequest, {item});
    QString value;
    if (frame.isEmpty() || !transact(frame, timeoutMs, &value))
        return std::nullopt;
    return value;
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

bool LinkClient::wasBusy() const
{
    return m_busy;
}

bool LinkClient::isConnected() const
{
    return m_initiated && m_socket && m_socket->state() == QLocalSocket::ConnectedState;
}

// Sends one frame and waits for its reply. A missing, late or malformed reply ends the conversation,
// so a reply that arrives after the timeout can never be taken for the answer to a later request.
bool LinkClient::transact(const QByteArray &frame, int timeoutMs, QString *value)
{
    QDeadlineTimer deadline(qMax(0, timeoutMs));
    bool ok = m_socket->write(frame) == frame.size();
    while (ok && m_socket->bytesToWrite() > 0)
        ok = m_socket->waitForBytesWritten(int(deadline.remainingTime()));
    const auto waitFor = [&](qint64 bytes) {
        while (ok && m_socket->bytesAvailable() < bytes)
            ok = m_socket->waitForReadyRead(int(deadline.remainingTime()));
        return ok;
    };
    char reply = ReplyRefused;
    m_lastReply = ReplyBusy; // no reply: as good as busy
    if (!waitFor(1) || m_socket->read(&reply, 1) != 1) {
        terminate();
        return false;
    }
    m_lastReply = reply;
    if (reply == ReplyBusy) {
        terminate();
        return false;
    }
    if (reply != ReplyAccepted)
        return false;
    if (!value)
        return true;
    uchar length[2];
    if (!waitFor(2) || m_socket->read(reinterpret_cast<char *>(length), 2) != 2) {
        terminate();
        return false;
    }
    const int size = (length[0] << 8) | length[1];
    if (size > MaxTextBytes || !waitFor(size)) {
        terminate();
        return false;
    }
    const QByteArray bytes = m_socket->read(size);
    auto decode = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *value = decode(bytes);
    if (bytes.size() != size || decode.hasError()) {
        terminate();
        return false;
    }
    return true;
}

} // namespace pausaro::link
