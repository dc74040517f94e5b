// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The conversation between the programs of one user over a local socket (the stand-in for DDE).
//
//   Server (in the program that offers items):
//     link::LinkServer server("Psaro");
//     server.setTopicHandler([](const QString &topic) { return topic == "Form1"; });
//     server.setPokeHandler([](const QString &topic, const QString &item, const QString &text) { ...; return true; });
//     server.listen();
//
//   Client (ignores every error, never blocks longer than its timeout):
//     link::LinkClient client;
//     if (client.initiate("Psaro", "Form1")) client.poke("Text1", "On");
//
// One socket per user and service in Pausaro's private sub-folder of the user's runtime folder (or,
// when that is unfit or its path too long for a socket name, in a private per-user folder under
// /tmp); the server accepts only peers of the same user. Every message is length-framed and
// bounded; a malformed or oversized one is dropped and the connection closed.

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace pausaro::link {

// Upper bound of one framed message (header and fields); larger frames close the connection.
constexpr int MaxMessageBytes = 8192;
// Upper bound of a poked text or an executed command, in bytes of UTF-8.
constexpr int MaxTextBytes = 4096;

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

    explicit LinkServer(const QString &service, QObject *parent = nullptr);
    ~LinkServer() override;

    void setTopicHandler(TopicHandler handler);
    void setPokeHandler(PokeHandler handler);
    void setExecuteHandler(ExecuteHandler handler);

    // Creates the socket (removing a stale one left by a crashed server). False when that fails or
    // when a live server of the service already answers on it (that socket is left alone); then one
    // warning line on standard error says why, and the program goes on without the link.
    bool listen();
    void close();
    bool isListening() const;

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket *socket);
    void dropConnection(QLocalSocket *socket);

    QString m_service;
    QLocalServer *m_server = nullptr;
    // Open connections and the topic each one initiated (none before an accepted initiate).
    QHash<QLocalSocket *, std::optional<QString>> m_topics;
    TopicHandler m_topicHandler;
    PokeHandler m_pokeHandler;
    ExecuteHandler m_executeHandler;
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
    void terminate();
    bool isConnected() const;

private:
    bool request(const QByteArray &frame, int timeoutMs);
    QLocalSocket *m_socket = nullptr;
    bool m_initiated = false;
};

} // namespace pausaro::link
