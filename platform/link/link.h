// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The conversation between the programs of one user over a local socket (the stand-in for DDE).
//
//   Server (in the program that offers items):
//     link::LinkServer server("Psaro");
//     server.setTopicHandler([](const QString &topic) { return topic == "Form1"; });
//     server.setPokeHandler([](const QString &topic, const QString &item, const QString &text) { ...; return true; });
//     server.setConversationEndHandler([](const QString &topic, const QString &item, const QString &lastText) { ... });
//     server.listen();
//
//   Client (ignores every error, never blocks longer than its timeout):
//     link::LinkClient client;
//     if (client.initiate("Psaro", "Form1")) client.poke("Text1", "On");
//     if (client.initiate("Psaro", "System")) value = client.request("Status");   // nullopt: refused
//
// One socket per user and service in Pausaro's private sub-folder of the user's runtime folder (or,
// when that is unfit or its path too long for a socket name, in a private per-user folder under
// /tmp); the server accepts only peers of the same user. Every message is length-framed and
// bounded; a malformed or oversized one is dropped and the connection closed. The server answers
// every frame of a connection in order, even when a client sends many before reading a reply.
//
// What one client may hold is bounded: at most MaxConnections connections are served (more are
// told the server is busy and closed as soon as they arrive), a frame must be complete within the
// frame timeout of its first byte (a new connection within that time of connecting), a connection
// that poked nothing is closed when it stays silent that long after its last reply, and a client
// that leaves more than
// MaxUnsentReplyBytes of replies unread is dropped. Running out of file descriptors only sheds
// the connections that arrive meanwhile: the socket stays in place while the server runs.

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

class QLocalSocket;
class QSocketNotifier;
class QTimer;

namespace pausaro::link {

namespace wire {
struct Message;
}

// Upper bound of one framed message (header and fields); larger frames close the connection.
constexpr int MaxMessageBytes = 8192;
// Upper bound of a poked text or an executed command, in bytes of UTF-8.
constexpr int MaxTextBytes = 4096;
// Connections served at once; the programs of one user need two or three.
constexpr int MaxConnections = 32;
// Replies a client may leave unread beyond what the system's socket buffer holds.
constexpr int MaxUnsentReplyBytes = 4096;
// Time a connection has to complete its first frame, and each frame it starts.
constexpr std::chrono::milliseconds DefaultFrameTimeout{5000};

// Path of the socket of a service for the current user: "<runtime>/pausaro/<service>.socket" in
// Pausaro's private sub-folder of the runtime folder, or the private folder under /tmp when that
// sub-folder is refused or the name would not fit a local socket address (desktop::privateFile).
// Server and client both use it, so they always meet. Empty when neither place can hold the socket.
QString socketPath(const QString &service);

class LinkServer : public QObject
{
    Q_OBJECT
public:
    using TopicHandler = std::function<bool(const QString &topic)>;
    using PokeHandler = std::function<bool(const QString &topic, const QString &item, const QString &text)>;
    using ExecuteHandler = std::function<bool(const QString &topic, const QString &command)>;
    // The value of an item; nullopt refuses the request. A value over MaxTextBytes is refused too.
    using RequestHandler = std::function<std::optional<QString>(const QString &topic, const QString &item)>;
    // Told when a client's conversation ends (it closed, was dropped or died), once for each item the
    // conversation poked, with the last text it poked there and the handler accepted. A peer that
    // dies without saying goodbye is seen this way. Not called when the server itself closes.
    using ConversationEndHandler =
        std::function<void(const QString &topic, const QString &item, const QString &lastText)>;

    explicit LinkServer(const QString &service, QObject *parent = nullptr);
    ~LinkServer() override;

    void setTopicHandler(TopicHandler handler);
    void setPokeHandler(PokeHandler handler);
    void setExecuteHandler(ExecuteHandler handler);
    void setRequestHandler(RequestHandler handler);
    void setConversationEndHandler(ConversationEndHandler handler);
    // Applies to connections accepted afterwards.
    void setFrameTimeout(std::chrono::milliseconds timeout);

    // Creates the socket (removing a stale one left by a crashed server). False when that fails or
    // when a live server of the service already answers on it (that socket is left alone); then one
    // warning line on standard error says why, and the program goes on without the link.
    bool listen();
    // Closes every connection and removes the socket, unless another server has put its own there.
    void close();
    bool isListening() const;
    // Connections being served now.
    int connectionCount() const;

private:
    struct Connection;

    void onAcceptReady();
    void shedOneConnection();
    void adopt(int fd);
    void onReadyRead(QLocalSocket *socket);
    // Handles one complete frame; false when the connection was dropped meanwhile.
    bool handleMessage(Connection &connection, const wire::Message &message);
    void dropConnection(QLocalSocket *socket);
    void rememberPoke(Connection &connection, const QString &item, const QString &text);

    QString m_service;
    int m_listenFd = -1;
    // Kept open so that, when descriptors run out, one can be freed to accept and close a
    // newcomer instead of leaving it pending for ever.
    int m_reserveFd = -1;
    QString m_socketPath;
    // The socket file's identity, so close() never removes another server's socket.
    quint64 m_socketDevice = 0;
    quint64 m_socketInode = 0;
    QSocketNotifier *m_acceptNotifier = nullptr;
    // Runs only while accepting is paused because no descriptor could be freed.
    QTimer *m_acceptRetry = nullptr;
    std::chrono::milliseconds m_frameTimeout = DefaultFrameTimeout;
    std::unordered_map<QLocalSocket *, std::unique_ptr<Connection>> m_connections;
    TopicHandler m_topicHandler;
    PokeHandler m_pokeHandler;
    ExecuteHandler m_executeHandler;
    RequestHandler m_requestHandler;
    ConversationEndHandler m_endHandler;
};

class LinkClient
{
public:
    LinkClient();
    ~LinkClient();
    LinkClient(const LinkClient &) = delete;
    LinkClient &operator=(const LinkClient &) = delete;

    // Each call waits at most timeoutMs for the peer; all return false on any error or refusal.
    bool initiate(const QString &service, const QString &topic, int timeoutMs = 1000);
    bool poke(const QString &item, const QString &text, int timeoutMs = 1000);
    bool execute(const QString &command, int timeoutMs = 1000);
    // The value of an item of the topic; nullopt when refused or on any error.
    std::optional<QString> request(const QString &item, int timeoutMs = 1000);
    void terminate();
    bool isConnected() const;
    // After an initiate that failed: true when a server runs but did not serve this connection (it
    // is at its connection cap, or did not answer in time), false when none runs or it refused
    // the topic. A caller says "busy, try again" for the first, "not running" for the second.
    bool wasBusy() const;

private:
    // Sends one frame and reads its reply byte, and the value that follows an accepted request.
    bool transact(const QByteArray &frame, int timeoutMs, QString *value = nullptr);
    QLocalSocket *m_socket = nullptr;
    bool m_initiated = false;
    bool m_busy = false;
    // The reply byte of the last frame sent (ReplyBusy when none came).
    char m_lastReply = 0;
};

} // namespace pausaro::link
