// SPDX-License-Identifier: GPL-3.0-or-later
// The local-socket conversation: accepted and refused requests, malformed frames, floods, the
// privacy of the socket and the handling of stale and live sockets.

#include "platform/desktop/desktop.h"
#include "platform/desktop/singleinstance.h"
#include "platform/link/link.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <vector>

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace pausaro;

namespace {

// The socket path and the LinkServer are both built from this name, while initiateFrame spells the
// same five letters as raw bytes in its default. The two must stay equal, or raw clients would ask
// for a service the test server does not offer.
const QString Service = QStringLiteral("Psaro");

// The wire format written out by hand, so the tests do not share the encoder under test.
QByteArray field(const QByteArray &utf8)
{
    QByteArray out;
    // The length goes first as two bytes, high byte first, and char() keeps the low eight bits of
    // each. "Form1" becomes 00 05 and five letters; a 300-byte text would start 01 2C. Sizes above
    // 65535 do not fit the prefix.
    out.append(char(utf8.size() >> 8)).append(char(utf8.size())).append(utf8);
    return out;
}

// Puts a four-byte length, high byte first, before a body taken as it is. The length counts the
// body alone. An initiate for "Psaro" and "Form1" has a body of 1 + 1 + 7 + 7 = 16 bytes, so the
// header is 00 00 00 10 and the whole frame is 20 bytes.
QByteArray frameOfBody(const QByteArray &body)
{
    QByteArray out;
    const quint32 n = quint32(body.size());
    out.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    return out + body;
}

// The body is the op, a one-byte field count and the fields. The count comes from the list, so a
// frame built here agrees with itself even when the op wants another number of fields; bodies that
// contradict their own count go through frameOfBody instead.
QByteArray frame(char op, const QList<QByteArray> &fields)
{
    QByteArray body;
    body.append(op).append(char(fields.size()));
    for (const QByteArray &f : fields)
        body.append(field(f));
    return frameOfBody(body);
}

QByteArray initiateFrame(const QByteArray &service = "Psaro", const QByteArray &topic = "Form1")
{
    return frame(0x01, {service, topic});
}

// Item and text are raw bytes, so a test can pass invalid UTF-8 here. A plain string literal
// converts only up to its first NUL, so text with a NUL inside must come as a QByteArray with an
// explicit size.
QByteArray pokeFrame(const QByteArray &item, const QByteArray &text)
{
    return frame(0x02, {item, text});
}

// Gives a header with no body behind it, so a server that drops the connection on it has judged by
// the announced length alone.
QByteArray lengthHeader(quint32 n)
{
    QByteArray out;
    out.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    return out;
}

// One accepted poke as the handler received it. The defaulted comparison covers all three strings,
// which lets a test compare whole lists and so check count, content and order in one step.
struct Poke
{
    QString topic;
    QString item;
    QString text;
    bool operator==(const Poke &) const = default;
};

// A LinkServer on its own thread: the client blocks its own thread while it waits for a reply.
// Accepts topic "Form1", item "Text1" and command "Restore"; records every handler call.
class ServerThread
{
public:
    // `setup` runs on the server's thread before it listens, to change handlers or the timeout.
    explicit ServerThread(bool withHandlers = true, const std::function<void(link::LinkServer &)> &setup = {})
    {
        // The context object must be moved while the creating thread still owns it. After that, a
        // queued call aimed at it runs on m_thread, which is how the other methods reach the
        // server.
        m_context.moveToThread(&m_thread);
        m_thread.start();
        // The blocking connection holds the constructor until the lambda has finished. That makes
        // it valid to capture `setup` by reference, even when it is a temporary, and to read
        // m_listening afterwards without a lock. A blocking call made from m_thread itself would
        // deadlock.
        QMetaObject::invokeMethod(
            &m_context,
            [this, withHandlers, &setup] {
                // The server is created inside the lambda so that the Qt objects it makes belong
                // to m_thread, where their events are delivered.
                m_server = std::make_unique<link::LinkServer>(Service);
                if (withHandlers)
                    installHandlers();
                // `setup` runs after the standard handlers so that it can replace one of them, and
                // before listen() so that no connection meets a half-configured server.
                if (setup)
                    setup(*m_server);
                m_listening = m_server->listen();
            },
            Qt::BlockingQueuedConnection);
    }

    ~ServerThread()
    {
        // The server is destroyed on its own thread while that thread's event loop still runs.
        // This must come first: its handlers use m_mutex and the lists, which are declared after
        // m_server and would otherwise be destroyed before it. The thread is then stopped and
        // waited for, because destroying a running QThread aborts the program.
        QMetaObject::invokeMethod(
            &m_context, [this] { m_server.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    // The result of listen() at construction. It is a snapshot and does not follow later changes
    // in the server.
    bool listening() const { return m_listening; }

    // The count is read on the server's thread, so it does not race with connections being opened
    // or closed there. The -1 would remain if the call could not be delivered.
    int connectionCount()
    {
        int count = -1;
        QMetaObject::invokeMethod(
            &m_context, [this, &count] { count = m_server->connectionCount(); }, Qt::BlockingQueuedConnection);
        return count;
    }

    // Returns a copy taken under the lock, because the server's thread may be appending while the
    // test reads. It holds accepted pokes, in the order they were handled.
    QList<Poke> pokes() const
    {
        QMutexLocker lock(&m_mutex);
        return m_pokes;
    }

    // Unlike pokes(), this list also has the calls a handler refused, so a test can tell a refused
    // request from one that did not reach a handler.
    QStringList calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }

private:
    void installHandlers()
    {
        // The comparison is exact, so "Form2" is refused, and so is "Form1" with a U+FEFF before
        // it. The call is recorded before the answer is decided.
        m_server->setTopicHandler([this](const QString &topic) {
            record(QStringLiteral("topic ") + topic);
            return topic == QLatin1String("Form1");
        });
        m_server->setPokeHandler([this](const QString &topic, const QString &item, const QString &text) {
            // The lock is taken here rather than through record(), since QMutex is not recursive
            // and calling record() with it held would deadlock. One lock covers both lists, so a
            // reader does not see them disagree halfway through a poke.
            QMutexLocker lock(&m_mutex);
            m_calls.append(QStringLiteral("poke ") + item);
            if (item != QLatin1String("Text1"))
                return false;
            m_pokes.append({topic, item, text});
            return true;
        });
        m_server->setExecuteHandler([this](const QString &topic, const QString &command) {
            record(QStringLiteral("execute ") + topic + QLatin1Char(' ') + command);
            return command == QLatin1String("Restore");
        });
    }

    void record(const QString &call)
    {
        QMutexLocker lock(&m_mutex);
        m_calls.append(call);
    }

    QThread m_thread;
    QObject m_context;
    std::unique_ptr<link::LinkServer> m_server;
    bool m_listening = false;
    // Mutable so that the const getters can lock it. It guards m_pokes and m_calls, which the
    // server's thread writes and the test's thread reads.
    mutable QMutex m_mutex;
    QList<Poke> m_pokes;
    QStringList m_calls;
};

// A raw connection for bytes the client would never send.
std::unique_ptr<QLocalSocket> rawConnect()
{
    // Gives up after five seconds and returns null, so callers check the pointer before using it.
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(link::socketPath(Service));
    if (!socket->waitForConnected(5000))
        return nullptr;
    return socket;
}

// write() may only fill Qt's buffer, and no event loop runs in the test to empty it, so the loop
// pushes the bytes out itself. It returns false when the connection ends early or nothing moves
// for five seconds.
bool writeAll(QLocalSocket &socket, const QByteArray &bytes)
{
    if (socket.write(bytes) != bytes.size())
        return false;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(5000))
            return false;
    }
    return true;
}

// Reads what is already buffered before it waits, and does not take more than n bytes, so later
// replies stay in the socket. When the server closes or is quiet for five seconds the result is
// short; callers see that by comparing it with what they expect.
QByteArray readExactly(QLocalSocket &socket, qsizetype n)
{
    QByteArray out;
    while (out.size() < n) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(5000))
            break;
        out += socket.read(n - out.size());
    }
    return out;
}

// A socket file with nobody listening, as a crashed server leaves it.
bool makeStaleSocket(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    // The path must be shorter than sun_path, not equal to it, so that the zeroed structure still
    // leaves a terminating NUL.
    if (size_t(native.size()) >= sizeof(addr.sun_path))
        return false;
    memcpy(addr.sun_path, native.constData(), native.size());
    // bind() creates the socket file and close() does not remove it, which leaves the file behind
    // with no listener. bind() fails when something already stands at the path, and the function
    // then returns false.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

// A plain socket connected to the server, or -1.
int connectFd(const QString &path, bool nonBlocking = false)
{
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    if (size_t(native.size()) >= sizeof(addr.sun_path))
        return -1;
    memcpy(addr.sun_path, native.constData(), native.size());
    // A plain descriptor leaves the test in charge of when replies are read, whereas QLocalSocket
    // would read them into its own buffer during its waits. Close-on-exec keeps the connection
    // from being inherited by programs the test starts.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | (nonBlocking ? SOCK_NONBLOCK : 0), 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// True when the server has closed the connection (what it sent before is read and dropped).
bool closedByServer(int fd)
{
    char buffer[256];
    for (;;) {
        // MSG_DONTWAIT keeps the check from hanging on a blocking descriptor, so it can be polled
        // repeatedly. Zero bytes means an orderly close, and ECONNRESET a close with data left
        // unread on the other side. Any other error, such as EAGAIN, counts as still open. Replies
        // a test wants to look at must be read before this is called.
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno == ECONNRESET))
            return true;
        if (n < 0)
            return false;
    }
}

// The tests take a changed number as a sign that the socket file was replaced. A failed stat()
// gives 0, so a removed file also counts as a change.
ino_t inodeOf(const QString &path)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Collects the warnings of every thread while it lives, so a test can count them.
class WarningCatcher
{
public:
    WarningCatcher()
    {
        // The list is static and so survives from one catcher to the next; it is emptied before
        // the handler is installed, so each catcher starts from nothing.
        s_warnings.clear();
        m_previous = qInstallMessageHandler(&WarningCatcher::handle);
    }
    ~WarningCatcher() { qInstallMessageHandler(m_previous); }

    QStringList warnings() const
    {
        QMutexLocker lock(&s_mutex);
        return s_warnings;
    }

private:
    // A Qt message handler is a plain function without a context pointer, hence the static list
    // and mutex, and hence one catcher at a time. Qt calls it on whichever thread logs, so it
    // locks. Messages of other types are swallowed while it is installed.
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        QMutexLocker lock(&s_mutex);
        if (type == QtWarningMsg)
            s_warnings.append(message);
    }

    QtMessageHandler m_previous = nullptr;
    static inline QMutex s_mutex;
    static inline QStringList s_warnings;
};

// An absolute folder path of exactly `length` characters inside `parent`, made private.
QString makeFolderOfLength(const QString &parent, int length)
{
    // One name of r's fills what remains after the parent and the slash: a 20-character parent and
    // a length of 150 give 129 of them. File systems commonly limit one name to 255 bytes, so a
    // longer rest gives an empty result, as does a parent already too long.
    const int rest = length - int(parent.size()) - 1;
    if (rest < 1 || rest > 255)
        return {};
    const QString path = parent + QLatin1Char('/') + QString(rest, QLatin1Char('r'));
    // mkpath() also creates missing parents and accepts a folder that exists, so a second call
    // with the same arguments gives the same path. The chmod() makes the mode 0700 whatever the
    // umask.
    if (!QDir().mkpath(path) || ::chmod(QFile::encodeName(path).constData(), 0700) != 0)
        return {};
    return path;
}

} // namespace

// Most tests start a ServerThread and talk to it from the test's own thread, through LinkClient
// for the normal conversation or through raw bytes for what that client would not send. Many end
// with a fresh client, to show that the server still serves after what was done to it. The later
// tests change the environment to see which folder the socket lands in.
class TestLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void conversation_data();
    void conversation();
    void execute();
    void request_data();
    void request();
    void conversationEndTellsLastPokes_data();
    void conversationEndTellsLastPokes();
    void noHandlersRefuseEverything();

    void malformedFrameIsDropped_data();
    void malformedFrameIsDropped();
    void frameArrivingInPiecesIsAssembled();
    void floodOfPokesArrivesInOrder();
    void floodInOneWriteIsAnsweredInOrder();
    void pipelinedPokesAreAnsweredInOrder_data();
    void pipelinedPokesAreAnsweredInOrder();
    void connectionsBeyondTheCapAreClosed();
    void silentConnectionsAreClosed();
    void unfinishedFrameTimesOut();
    void clientThatReadsNoRepliesIsDropped();
    void runningOutOfDescriptorsKeepsTheSocket();

    void clientWithoutServerFailsAtOnce();
    void clientGivesUpOnSilentServer();
    void clientSurvivesServerGoingAway();

    void runtimeFolderIsLeftAlone_data();
    void runtimeFolderIsLeftAlone();
    void otherUserIsDropped();
    void staleSocketIsReplaced();
    void liveSocketIsNotStolen();

    void longRuntimeFolder_data();
    void longRuntimeFolder();
    void fallbackFolderIsUnderTmp();
    void fallbackKeepsRuntimeFoldersApart();
    void fallbackTakenByAnotherUser_data();
    void fallbackTakenByAnotherUser();

private:
    // Both folders live as long as the test object and are deleted with it, so they outlast each
    // test function that uses them.
    QTemporaryDir m_runtime;
    QTemporaryDir m_fallbackBase;
    QByteArray m_runtimeDir;
};

void TestLink::initTestCase()
{
    // ctest gives every test its own runtime folder; run by hand, the test makes one.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QVERIFY(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }
    // Read back whether it was inherited or just set; cleanup() returns the variable to this
    // value.
    m_runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    // Pausaro's sub-folder of the given folder holds the socket: it is private and short enough.
    QCOMPARE(desktop::runtimeDir(), QDir::cleanPath(QFile::decodeName(m_runtimeDir)));
    QCOMPARE(QFileInfo(link::socketPath(Service)).absolutePath(), desktop::runtimeDir() + QStringLiteral("/pausaro"));
    // No test reaches the user's real fallback folder.
    QVERIFY(m_fallbackBase.isValid());
    desktop::setFallbackBaseForTests(m_fallbackBase.path());
}

void TestLink::init()
{
    // Qt Test runs init() and cleanup() around each data row, not just around each test function,
    // so rows do not inherit each other's changes.
    test::resetHome();
}

void TestLink::cleanup()
{
    // This also runs after a failed or skipped row, so a test may change these two settings and
    // leave early. HOME and TMPDIR are not restored here; the tests that change them put them back
    // themselves.
    qputenv("XDG_RUNTIME_DIR", m_runtimeDir);
    desktop::setFallbackBaseForTests(m_fallbackBase.path());
}

void TestLink::conversation_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("initiated");
    QTest::addColumn<bool>("poked");

    const QString form = QStringLiteral("Form1");
    const QString item = QStringLiteral("Text1");
    QTest::newRow("on") << Service << form << item << QStringLiteral("On") << true << true;
    QTest::newRow("off") << Service << form << item << QStringLiteral("Off") << true << true;
    QTest::newRow("service in other case")
        << QStringLiteral("PSARO") << form << item << QStringLiteral("On") << true << true;
    QTest::newRow("non-ASCII text") << Service << form << item << QStringLiteral("Grüße ✓ 休憩") << true << true;
    QTest::newRow("empty text") << Service << form << item << QString() << true << true;
    // The letter x is one byte in UTF-8, so the number of characters equals the number of bytes
    // and this row sits exactly on the limit.
    QTest::newRow("text of MaxTextBytes")
        << Service << form << item << QString(link::MaxTextBytes, QLatin1Char('x')) << true << true;
    // One byte over the limit fails the poke but leaves the conversation open. The server drops a
    // raw connection that sends such a text, so the client has to turn it down without sending it.
    QTest::newRow("text over MaxTextBytes")
        << Service << form << item << QString(link::MaxTextBytes + 1, QLatin1Char('x')) << true << false;
    QTest::newRow("unknown item") << Service << form << QStringLiteral("Text2") << QStringLiteral("On") << true
                                  << false;
    QTest::newRow("unknown topic") << Service << QStringLiteral("Form2") << item << QStringLiteral("On") << false
                                   << false;
    QTest::newRow("unknown service") << QStringLiteral("Other") << form << item << QStringLiteral("On") << false
                                     << false;
    // Every byte of a field arrives: a leading U+FEFF is not taken for a byte order mark.
    const QChar bom(0xFEFF);
    QTest::newRow("text with a leading U+FEFF")
        << Service << form << item << (bom + QStringLiteral("On")) << true << true;
    QTest::newRow("text of U+FEFF alone") << Service << form << item << QString(bom) << true << true;
    // The item arrives with its extra character, so the handler's comparison with "Text1" fails
    // and the poke is refused. With the character stripped, it would have been accepted.
    QTest::newRow("item with a leading U+FEFF")
        << Service << form << (bom + item) << QStringLiteral("On") << true << false;
    QTest::newRow("topic with a leading U+FEFF")
        << Service << (bom + form) << item << QStringLiteral("On") << false << false;
}

void TestLink::conversation()
{
    QFETCH(QString, service);
    QFETCH(QString, topic);
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(bool, initiated);
    QFETCH(bool, poked);

    ServerThread server;
    QVERIFY(server.listening());
    link::LinkClient client;
    QCOMPARE(client.initiate(service, topic), initiated);
    QCOMPARE(client.isConnected(), initiated);
    // The poke is tried even when the initiate was refused; it must then return false by itself
    // and leave no poke on the server.
    QCOMPARE(client.poke(item, text), poked);
    if (poked)
        QCOMPARE(server.pokes(), (QList<Poke>{{QStringLiteral("Form1"), item, text}}));
    else
        QVERIFY(server.pokes().isEmpty());
    // A refused poke leaves the conversation open.
    if (initiated) {
        QVERIFY(client.isConnected());
        // A second poke with a known good item shows that replies are still matched to requests
        // after a refusal. A stray reply byte would surface here as a wrong answer.
        QVERIFY(client.poke(QStringLiteral("Text1"), QStringLiteral("Off")));
    }
    client.terminate();
    QVERIFY(!client.isConnected());
    QVERIFY(!client.poke(QStringLiteral("Text1"), QStringLiteral("On")));
}

void TestLink::execute()
{
    ServerThread server;
    QVERIFY(server.listening());
    link::LinkClient client;
    // This call must fail on the client's side: the list of server calls checked at the end begins
    // with the topic, with no execute before it.
    QVERIFY(!client.execute(QStringLiteral("Restore"))); // not initiated yet
    QVERIFY(client.initiate(Service, QStringLiteral("Form1")));
    QVERIFY(client.execute(QStringLiteral("Restore")));
    QVERIFY(!client.execute(QStringLiteral("Format")));
    QVERIFY(client.execute(QStringLiteral("Restore")));
    // "Format" is in the list although it was refused, because the handler records before it
    // decides. The second "Restore" shows that the refusal did not end the conversation.
    QCOMPARE(server.calls(),
             (QStringList{QStringLiteral("topic Form1"), QStringLiteral("execute Form1 Restore"),
                          QStringLiteral("execute Form1 Format"), QStringLiteral("execute Form1 Restore")}));
}

void TestLink::request_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("answered");
    QTest::newRow("plain") << QStringLiteral("Status") << QStringLiteral("{\"minutes\":12}") << true;
    // An answer that is empty still counts as an answer, so this row expects a value to be
    // present. The unknown item below expects none.
    QTest::newRow("empty value") << QStringLiteral("Empty") << QString() << true;
    QTest::newRow("non-ASCII value") << QStringLiteral("Status") << QStringLiteral("Grüße ✓ 休憩") << true;
    QTest::newRow("value of MaxTextBytes")
        << QStringLiteral("Status") << QString(link::MaxTextBytes, QLatin1Char('x')) << true;
    // Too long for one field: refused, and the conversation goes on.
    QTest::newRow("value over MaxTextBytes")
        << QStringLiteral("Status") << QString(link::MaxTextBytes + 1, QLatin1Char('x')) << false;
    QTest::newRow("unknown item") << QStringLiteral("Other") << QString() << false;
}

void TestLink::request()
{
    QFETCH(QString, item);
    QFETCH(QString, value);
    QFETCH(bool, answered);

    ServerThread server(true, [value](link::LinkServer &s) {
        // The handler is stored in the server and runs after the setup lambda has returned, so it
        // keeps its own copy of `value`. Returning nullopt refuses the request, which differs from
        // answering with an empty string.
        s.setRequestHandler([value](const QString &topic, const QString &name) -> std::optional<QString> {
            if (topic != QLatin1String("Form1") || name == QLatin1String("Other"))
                return std::nullopt;
            // "Empty" is answered the same way in each row, so the last check of the test can ask
            // for it even where `value` is too long to send.
            return name == QLatin1String("Empty") ? QString() : value;
        });
    });
    QVERIFY(server.listening());
    link::LinkClient client;
    QVERIFY(!client.request(item)); // not initiated yet
    QVERIFY(client.initiate(Service, QStringLiteral("Form1")));
    const std::optional<QString> got = client.request(item);
    QCOMPARE(got.has_value(), answered);
    if (answered)
        QCOMPARE(*got, value);
    // The reply was read exactly: the next exchange on the same conversation is its own.
    QVERIFY(client.isConnected());
    QVERIFY(client.poke(QStringLiteral("Text1"), QStringLiteral("Off")));
    QCOMPARE(client.request(QStringLiteral("Empty")), std::optional<QString>(QString()));
}

void TestLink::noHandlersRefuseEverything()
{
    ServerThread server(false);
    QVERIFY(server.listening());
    link::LinkClient client;
    QVERIFY(!client.initiate(Service, QStringLiteral("Form1")));

    // Even a raw peer gets only refusals: an initiate refused, then the poke counts as uninitiated.
    auto raw = rawConnect();
    QVERIFY(raw);
    QVERIFY(writeAll(*raw, initiateFrame()));
    // The refusal is a single zero byte and the connection stays open after it, so the poke below
    // is judged as coming before any successful initiate.
    QCOMPARE(readExactly(*raw, 1), QByteArray(1, '\x00'));
    QVERIFY(writeAll(*raw, pokeFrame("Text1", "On")));
    // The state is checked first because waitForDisconnected() returns false on a socket that is
    // already disconnected, and the drop may have been noticed during the write.
    QVERIFY(raw->state() == QLocalSocket::UnconnectedState || raw->waitForDisconnected(5000));
}

void TestLink::malformedFrameIsDropped_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("replies"); // what the server answers before it drops the connection
    QTest::addColumn<bool>("clientCloses");  // the frame is incomplete: the client gives up on it

    const QByteArray ok = QByteArray(1, '\x01');
    const QByteArray initiate = initiateFrame();
    // The body without its four header bytes, so that a row can alter it and have a matching
    // length put in front again.
    const QByteArray goodBody = initiate.mid(4);

    // The first four characters are taken as the length: 47 45 54 20 in hex, more than a thousand
    // million bytes.
    QTest::newRow("text protocol garbage") << QByteArray("GET / HTTP/1.0\r\n\r\n") << QByteArray() << false;
    // With the four header bytes added, this body would make a message of MaxMessageBytes + 1, one
    // byte over the limit. Nothing follows the header, so the server must refuse it without
    // waiting for the body.
    QTest::newRow("oversized length header") << lengthHeader(link::MaxMessageBytes - 3) << QByteArray() << false;
    QTest::newRow("huge length header") << lengthHeader(0xFFFFFFFFu) << QByteArray() << false;
    QTest::newRow("zero length") << lengthHeader(0) << QByteArray() << false;
    QTest::newRow("unknown op") << frame(0x07, {"Psaro", "Form1"}) << QByteArray() << false;
    QTest::newRow("too few fields") << frame(0x01, {"Psaro"}) << QByteArray() << false;
    QTest::newRow("too many fields") << frame(0x01, {"Psaro", "Form1", "x"}) << QByteArray() << false;
    // The count byte says two fields but one follows, while the frame length is right. The fault
    // can only be found by walking the fields.
    QTest::newRow("field count beyond fields")
        << frameOfBody(QByteArray("\x01\x02", 2) + field("Psaro")) << QByteArray() << false;
    QTest::newRow("field length past end")
        << frameOfBody(QByteArray("\x01\x02", 2) + field("Psaro") + QByteArray("\x01\x00Form1", 7)) << QByteArray()
        << false;
    // The length covers 17 bytes but the two fields end after 16, so the server must notice the
    // byte that belongs to no field.
    QTest::newRow("trailing bytes") << frameOfBody(goodBody + "x") << QByteArray() << false;
    // 17 of the 20 bytes are sent. That is a valid beginning, so the server has no ground to drop
    // it yet and the client ends the connection instead.
    QTest::newRow("truncated frame then close") << initiate.left(initiate.size() - 3) << QByteArray() << true;
    // A wrong service gets no reply byte at all, unlike a wrong topic, which is answered with a
    // zero byte in the row about the refused topic.
    QTest::newRow("wrong service") << initiateFrame("Other") << QByteArray() << false;
    QTest::newRow("poke before initiate") << pokeFrame("Text1", "On") << QByteArray() << false;
    QTest::newRow("execute before initiate") << frame(0x03, {"Restore"}) << QByteArray() << false;
    QTest::newRow("poke after refused topic")
        << initiateFrame("Psaro", "Form2") + pokeFrame("Text1", "On") << QByteArray(1, '\x00') << false;
    QTest::newRow("text over MaxTextBytes")
        << initiate + pokeFrame("Text1", QByteArray(link::MaxTextBytes + 1, 'x')) << ok << false;
    // C3 opens a two-byte character, but 28 is not a continuation byte, which must lie between 80
    // and BF. The reply belongs to the valid initiate in front; the poke gets none.
    QTest::newRow("invalid UTF-8 text") << initiate + pokeFrame("Text1", "O\xc3\x28") << ok << false;
    // C0 AF is a two-byte spelling of "/", which UTF-8 allows only as the single byte 2F.
    QTest::newRow("overlong UTF-8 text") << initiate + pokeFrame("Text1", "\xc0\xaf") << ok << false;
    // The size is given explicitly because the text contains a NUL, at which a plain literal would
    // end. The row expects control characters to end the connection even though they are valid
    // UTF-8.
    QTest::newRow("binary text") << initiate + pokeFrame("Text1", QByteArray("O\0\x01\x02n", 5)) << ok << false;
    QTest::newRow("invalid UTF-8 item") << initiate + pokeFrame("Text\xff", "On") << ok << false;
}

void TestLink::malformedFrameIsDropped()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, replies);
    QFETCH(bool, clientCloses);

    ServerThread server;
    QVERIFY(server.listening());
    {
        auto raw = rawConnect();
        QVERIFY(raw);
        QVERIFY(writeAll(*raw, bytes));
        if (clientCloses) {
            QVERIFY(!raw->waitForReadyRead(200)); // the server waits for the rest of the frame
            raw->disconnectFromServer();
        } else {
            QVERIFY(raw->state() == QLocalSocket::UnconnectedState || raw->waitForDisconnected(5000));
            // Bytes that arrived before the close stay readable after it, so the replies can be
            // compared once the connection is gone. Waiting for the close first also shows that
            // nothing more was sent.
            QCOMPARE(raw->readAll(), replies);
        }
    }
    QVERIFY(server.pokes().isEmpty());
    // An empty pokes() could also mean the handler refused. This rules that out: the malformed
    // poke did not reach the handler at all.
    QVERIFY(!server.calls().contains(QStringLiteral("poke Text1")));

    // The server goes on serving.
    link::LinkClient client;
    QVERIFY(client.initiate(Service, QStringLiteral("Form1")));
    QVERIFY(client.poke(QStringLiteral("Text1"), QStringLiteral("On")));
    QCOMPARE(server.pokes().size(), 1);
}

void TestLink::frameArrivingInPiecesIsAssembled()
{
    ServerThread server;
    QVERIFY(server.listening());
    auto raw = rawConnect();
    QVERIFY(raw);
    const QByteArray bytes = initiateFrame() + pokeFrame("Text1", "On");
    // One byte per write splits the frames everywhere, the length header and the field prefixes
    // included, so the server has to keep partial input between reads.
    for (char byte : bytes)
        QVERIFY(writeAll(*raw, QByteArray(1, byte)));
    // The second reply depends on what the poke handler returned, so once it has been read the
    // poke is already recorded and pokes() can be checked without waiting.
    QCOMPARE(readExactly(*raw, 2), QByteArray("\x01\x01", 2));
    QCOMPARE(server.pokes(), (QList<Poke>{{QStringLiteral("Form1"), QStringLiteral("Text1"), QStringLiteral("On")}}));
}

void TestLink::floodOfPokesArrivesInOrder()
{
    ServerThread server;
    QVERIFY(server.listening());
    link::LinkClient client;
    QVERIFY(client.initiate(Service, QStringLiteral("Form1")));
    QList<Poke> expected;
    for (int i = 0; i < 2000; ++i) {
        const QString text = i % 2 ? QStringLiteral("Off") : QStringLiteral("On");
        // Each poke waits for its own reply, so this is 2000 round trips on one conversation. The
        // loop number in the message tells which one failed. Alternating texts make a lost or
        // swapped poke visible in the list.
        QVERIFY2(client.poke(QStringLiteral("Text1"), text), qPrintable(QString::number(i)));
        expected.append({QStringLiteral("Form1"), QStringLiteral("Text1"), text});
    }
    QCOMPARE(server.pokes(), expected);
}

void TestLink::floodInOneWriteIsAnsweredInOrder()
{
    // Many frames far beyond one read buffer, sent before any reply is read.
    ServerThread server;
    QVERIFY(server.listening());
    auto raw = rawConnect();
    QVERIFY(raw);
    constexpr int count = 5000;
    QByteArray bytes = initiateFrame();
    QList<Poke> expected;
    for (int i = 0; i < count; ++i) {
        const QByteArray text = i % 2 ? "Off" : "On";
        bytes += pokeFrame("Text1", text);
        expected.append({QStringLiteral("Form1"), QStringLiteral("Text1"), QString::fromLatin1(text)});
    }
    // The initiate takes 20 bytes and the pokes 17 for "On" and 18 for "Off", so 87520 bytes are
    // queued at once. write() only hands them to the socket; the waits in readExactly() move the
    // bytes out while the replies come in.
    raw->write(bytes);
    const QByteArray replies = readExactly(*raw, count + 1);
    QCOMPARE(replies, QByteArray(count + 1, '\x01'));
    QCOMPARE(server.pokes(), expected);
}

void TestLink::pipelinedPokesAreAnsweredInOrder_data()
{
    // A single connection shows whether its own frames overtake each other while the handler lets
    // events run. Eight add the frames of other connections arriving during that same time.
    QTest::addColumn<int>("connections");
    QTest::newRow("one connection") << 1;
    QTest::newRow("eight connections") << 8;
}

void TestLink::conversationEndTellsLastPokes_data()
{
    QTest::addColumn<QStringList>("pokes"); // "item=text"
    QTest::addColumn<QStringList>("told");  // what the end handler hears, "topic item text"
    QTest::newRow("on then closed") << QStringList{QStringLiteral("Text1=On")}
                                    << QStringList{QStringLiteral("Form1 Text1 On")};
    QTest::newRow("last text wins") << QStringList{QStringLiteral("Text1=On"), QStringLiteral("Text1=Off")}
                                    << QStringList{QStringLiteral("Form1 Text1 Off")};
    // The standard handler refuses items other than "Text1", so the end handler must hear nothing
    // about this one.
    QTest::newRow("refused poke is not told") << QStringList{QStringLiteral("Other=x")} << QStringList{};
    QTest::newRow("nothing poked") << QStringList{} << QStringList{};
}

void TestLink::conversationEndTellsLastPokes()
{
    QFETCH(QStringList, pokes);
    QFETCH(QStringList, told);
    // Both are declared before the server and so are destroyed after it, which keeps them valid
    // for the handler that uses them on the server's thread.
    QMutex mutex;
    QStringList heard;
    ServerThread server(true, [&](link::LinkServer &s) {
        s.setConversationEndHandler([&](const QString &topic, const QString &item, const QString &text) {
            QMutexLocker lock(&mutex);
            heard.append(topic + QLatin1Char(' ') + item + QLatin1Char(' ') + text);
        });
    });
    QVERIFY(server.listening());
    {
        link::LinkClient client;
        QVERIFY(client.initiate(QStringLiteral("Psaro"), QStringLiteral("Form1")));
        for (const QString &p : pokes) {
            const QStringList parts = p.split(QLatin1Char('='));
            // The result is ignored on purpose, since one row pokes an item that is refused.
            client.poke(parts[0], parts[1]);
        }
        QCOMPARE(server.connectionCount(), 1);
    }
    // Leaving the block destroyed the client without terminate(). The server notices on its own
    // thread, so the test waits for the count to fall before it reads what was heard.
    QTRY_COMPARE(server.connectionCount(), 0);
    // Declared last, the lock is released before the server is destroyed, so a handler called
    // during that destruction could still take the mutex.
    QMutexLocker lock(&mutex);
    QCOMPARE(heard, told);
}

void TestLink::pipelinedPokesAreAnsweredInOrder()
{
    // Like the reminder, the handler lets events run on "Off" (twice: both break timers restart)
    // while more frames arrive. "On" is accepted and "Off" refused, so the replies show their order.
    QFETCH(int, connections);
    constexpr int count = 2000;
    QMutex mutex;
    int handled = 0;
    ServerThread server(true, [&](link::LinkServer &s) {
        s.setPokeHandler([&](const QString &, const QString &, const QString &text) {
            {
                // The inner block releases the mutex before events are processed. processEvents()
                // can lead back into this handler on the same thread, and a lock still held there
                // would deadlock.
                QMutexLocker lock(&mutex);
                ++handled;
            }
            if (text == QLatin1String("On"))
                return true;
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            return false;
        });
    });
    QVERIFY(server.listening());

    QByteArray bytes = initiateFrame();
    QByteArray expected(1, '\x01');
    for (int i = 0; i < count; ++i) {
        bytes += pokeFrame("Text1", i % 2 ? "Off" : "On");
        // The expected replies are 01 for the initiate, then 01 00 01 00 and so on, 2001 bytes in
        // all. With both values in turn, a reply out of order breaks the pattern, which equal
        // replies could not show.
        expected += i % 2 ? '\x00' : '\x01';
    }
    std::vector<std::unique_ptr<QLocalSocket>> clients;
    for (int c = 0; c < connections; ++c) {
        clients.push_back(rawConnect());
        QVERIFY(clients.back());
        // Each connection has its frames queued before any reply is read, so the connections
        // compete for the server. The waits in readExactly() send whatever is still buffered.
        clients.back()->write(bytes);
    }
    for (auto &client : clients) {
        const QByteArray replies = readExactly(*client, expected.size());
        QCOMPARE(replies.size(), expected.size()); // how many frames were answered
        QCOMPARE(replies, expected);
    }
    QMutexLocker lock(&mutex);
    // Counts handler calls across the connections, 8 × 2000 = 16000 in the larger row, so a frame
    // handled twice or lost would show even if the replies looked right.
    QCOMPARE(handled, connections * count);
}

void TestLink::connectionsBeyondTheCapAreClosed()
{
    ServerThread server;
    QVERIFY(server.listening());
    const QString path = link::socketPath(Service);
    // Each sends half a frame, as a client that never finishes would.
    const QByteArray half = initiateFrame().left(6);
    constexpr int extra = 8;
    std::vector<int> fds;
    for (int i = 0; i < link::MaxConnections + extra; ++i) {
        // connect() succeeds once the system has queued the connection, before the server accepts
        // it. That is why connections past the cap also get a descriptor and learn of the refusal
        // afterwards.
        const int fd = connectFd(path);
        QVERIFY(fd >= 0);
        fds.push_back(fd);
        QCOMPARE(::send(fd, half.constData(), size_t(half.size()), MSG_NOSIGNAL), ssize_t(half.size()));
    }
    // Those past the cap are told the server is busy before they are closed.
    for (int i = link::MaxConnections; i < int(fds.size()); ++i) {
        pollfd pfd = {fds[size_t(i)], POLLIN, 0};
        QCOMPARE(::poll(&pfd, 1, 3000), 1);
        char notice = 0;
        // The notice has to be read before closedCount() is used, because closedByServer() reads
        // and drops whatever is waiting.
        QCOMPARE(::recv(fds[size_t(i)], &notice, 1, 0), ssize_t(1));
        QCOMPARE(notice, char(0x02));
    }
    const auto closedCount = [&] { return int(std::count_if(fds.begin(), fds.end(), closedByServer)); };
    // The count must be exactly the surplus: a higher number would mean that a connection within
    // the cap was closed too.
    QTRY_COMPARE_WITH_TIMEOUT(closedCount(), extra, 3000);
    QCOMPARE(server.connectionCount(), link::MaxConnections);
    link::LinkClient refused;
    QVERIFY(!refused.initiate(Service, QStringLiteral("Form1")));
    // wasBusy() tells this failure apart from a refused topic or a missing server.
    QVERIFY(refused.wasBusy());

    // Once connections end, new ones are served again.
    for (int fd : fds)
        ::close(fd);
    // The server learns of the closed descriptors on its own thread. Without this wait the next
    // client could still meet a full server and be turned away.
    QTRY_COMPARE(server.connectionCount(), 0);
    link::LinkClient client;
    QVERIFY(client.initiate(Service, QStringLiteral("Form1")));
    QVERIFY(client.poke(QStringLiteral("Text1"), QStringLiteral("On")));
}

void TestLink::silentConnectionsAreClosed()
{
    ServerThread server(true, [](link::LinkServer &s) { s.setFrameTimeout(std::chrono::milliseconds(300)); });
    QVERIFY(server.listening());
    const QString path = link::socketPath(Service);
    // The saver's conversation: it poked "On" and waits, silent, to poke "Off".
    link::LinkClient saver;
    QVERIFY(saver.initiate(Service, QStringLiteral("Form1")));
    QVERIFY(saver.poke(QStringLiteral("Text1"), QStringLiteral("On")));
    // The rest of the cap: each sends one whole frame, reads its reply and goes quiet.
    const QByteArray initiate = initiateFrame();
    std::vector<int> fds;
    // Counting starts at 1 because the saver already holds one place.
    for (int i = 1; i < link::MaxConnections; ++i) {
        const int fd = connectFd(path);
        QVERIFY(fd >= 0);
        fds.push_back(fd);
        QCOMPARE(::send(fd, initiate.constData(), size_t(initiate.size()), MSG_NOSIGNAL), ssize_t(initiate.size()));
        pollfd pfd = {fd, POLLIN, 0};
        // Reading the reply proves that the server has finished this frame, so the connection is
        // quiet between whole frames and not stuck inside one.
        QCOMPARE(::poll(&pfd, 1, 3000), 1);
        char reply = 0;
        QCOMPARE(::recv(fd, &reply, 1, 0), ssize_t(1));
        QCOMPARE(reply, char(0x01));
    }
    // This needs the loop above to finish within the 300 ms timeout, or its first connections
    // would already be closed when the count is read. Keep the loop short or raise the timeout
    // along with it.
    QCOMPARE(server.connectionCount(), link::MaxConnections);
    const auto closedCount = [&] { return int(std::count_if(fds.begin(), fds.end(), closedByServer)); };
    QTRY_COMPARE_WITH_TIMEOUT(closedCount(), int(fds.size()), 5000);
    for (int fd : fds)
        ::close(fd);
    // The one left is the saver. It has been silent longer than the others, so what spares it is
    // its accepted poke and not its age.
    QTRY_COMPARE(server.connectionCount(), 1);
    // A command gets through, and the conversation that poked was kept and still ends in order.
    link::LinkClient command;
    QVERIFY(command.initiate(Service, QStringLiteral("Form1")));
    QVERIFY(command.execute(QStringLiteral("Restore")));
    QVERIFY(saver.isConnected());
    QVERIFY(saver.poke(QStringLiteral("Text1"), QStringLiteral("Off")));
    QCOMPARE(server.pokes().size(), 2);
}

void TestLink::unfinishedFrameTimesOut()
{
    ServerThread server(true, [](link::LinkServer &s) { s.setFrameTimeout(std::chrono::milliseconds(200)); });
    QVERIFY(server.listening());
    const QString path = link::socketPath(Service);
    // An idle conversation between complete frames keeps no timer: it was made first, so a timer
    // of its own would end it before the others.
    link::LinkClient idle;
    QVERIFY(idle.initiate(Service, QStringLiteral("Form1")));
    QVERIFY(idle.poke(QStringLiteral("Text1"), QStringLiteral("On")));

    const QByteArray poke = pokeFrame("Text1", "Off");
    const int silent = connectFd(path);          // connects and sends nothing
    const int halfFrame = connectFd(path);       // starts its first frame and stops
    const int halfSecondFrame = connectFd(path); // one complete frame, then half of one
    QVERIFY(silent >= 0 && halfFrame >= 0 && halfSecondFrame >= 0);
    const QByteArray initiate = initiateFrame();
    // Five bytes are the length header and the op, so the server knows how long the frame should
    // be and is still waiting for the rest.
    QVERIFY(::send(halfFrame, initiate.constData(), 5, MSG_NOSIGNAL) == 5);
    // A complete initiate, then a poke that lacks its last byte. The finished first frame must not
    // exempt the connection from the timeout on the second.
    const QByteArray second = initiate + poke.left(poke.size() - 1);
    QVERIFY(::send(halfSecondFrame, second.constData(), size_t(second.size()), MSG_NOSIGNAL) == second.size());

    QTRY_VERIFY_WITH_TIMEOUT(closedByServer(silent), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(closedByServer(halfFrame), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(closedByServer(halfSecondFrame), 5000);
    for (int fd : {silent, halfFrame, halfSecondFrame})
        ::close(fd);
    QVERIFY(idle.isConnected());
    QVERIFY(idle.poke(QStringLiteral("Text1"), QStringLiteral("Off")));
    // Both pokes are the idle client's. The unfinished frame would have been a valid "Off" with
    // one more byte, and it must not have been handled when the connection timed out.
    QCOMPARE(server.pokes().size(), 2);
}

void TestLink::clientThatReadsNoRepliesIsDropped()
{
    ServerThread server;
    QVERIFY(server.listening());
    // Non-blocking, so a full socket buffer is reported as EAGAIN and the loop can wait with a
    // limit, where a blocking send could hang for good.
    const int fd = connectFd(link::socketPath(Service), true);
    QVERIFY(fd >= 0);
    QByteArray chunk = initiateFrame();
    QByteArray pokes;
    for (int i = 0; i < 4000; ++i)
        pokes += pokeFrame("Text1", "On");
    // Far more replies than the system's socket buffers hold; the server must give up on the client
    // well before.
    constexpr qint64 limit = qint64(512) << 20;
    qint64 sent = 0;
    bool dropped = false;
    while (!dropped && sent < limit) {
        qsizetype offset = 0;
        while (offset < chunk.size()) {
            // Sending resumes at the offset because a non-blocking send may take part of the
            // chunk; starting over would cut a frame in two and get the client dropped for bad
            // input instead. MSG_NOSIGNAL turns a closed connection into EPIPE rather than a
            // signal that would end the test.
            const ssize_t n = ::send(fd, chunk.constData() + offset, size_t(chunk.size() - offset), MSG_NOSIGNAL);
            if (n > 0) {
                offset += n;
                continue;
            }
            if (n < 0 && (errno == EPIPE || errno == ECONNRESET)) {
                dropped = true;
                break;
            }
            QVERIFY(n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
            pollfd p = {fd, POLLOUT, 0};
            // A server may stop reading from a client that takes no replies, but it must then also
            // drop it. Ten seconds without room to send and without a close is a failure.
            QVERIFY2(::poll(&p, 1, 10000) == 1, "the server stopped reading without dropping the client");
            if (p.revents & (POLLHUP | POLLERR))
                dropped = true;
            if (dropped)
                break;
        }
        sent += offset;
        // The first chunk is the initiate; after it the same 4000 pokes of 17 bytes, 68000 bytes
        // in all, are sent again and again.
        chunk = pokes;
    }
    ::close(fd);
    QVERIFY2(dropped, qPrintable(QStringLiteral("still served after %1 MB of unread replies").arg(sent >> 20)));
    link::LinkClient client;
    QVERIFY(client.initiate(Service, QStringLiteral("Form1")));
    QVERIFY(client.poke(QStringLiteral("Text1"), QStringLiteral("On")));
}

void TestLink::runningOutOfDescriptorsKeepsTheSocket()
{
    ServerThread server;
    QVERIFY(server.listening());
    const QString path = link::socketPath(Service);
    const ino_t inode = inodeOf(path);

    // The clients' sockets are made first; then the process may open only a few more descriptors,
    // so the server runs out while it accepts them.
    constexpr int clients = 60;
    std::vector<int> fds;
    for (int i = 0; i < clients; ++i) {
        fds.push_back(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        QVERIFY(fds.back() >= 0);
    }
    // dup() returns the lowest free descriptor number, which shows where the next one would be
    // opened. All lower numbers are in use.
    const int next = ::dup(0);
    QVERIFY(next >= 0);
    ::close(next);
    rlimit saved = {};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    // The limit bounds the descriptor number, so next + 3 leaves exactly three. If next is 70, the
    // limit is 73 and 70, 71 and 72 can still be opened. Only the soft limit is lowered, so it can
    // be raised again without privileges.
    low.rlim_cur = rlim_t(next + 3);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &low), 0);

    const QByteArray native = QFile::encodeName(path);
    sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    memcpy(addr.sun_path, native.constData(), native.size());
    int connected = 0;
    // The sockets already exist, so connecting them uses no new descriptor in the clients. The
    // shortage falls on the accepting side.
    for (int fd : fds)
        connected += ::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) == 0;
    // Those the server cannot hold are closed at once rather than left waiting.
    const auto closedCount = [&] { return int(std::count_if(fds.begin(), fds.end(), closedByServer)); };
    // At most three connections can be held, so at least 57 of the 60 must be closed. The wait
    // also ends if the socket file changes, so that the inode comparison below reports it instead
    // of a timeout. Neither recv() nor stat() needs a new descriptor.
    QTRY_VERIFY_WITH_TIMEOUT(closedCount() >= clients - 3 || inodeOf(path) != inode, 5000);
    // The limit is raised before the checks that follow, because a failing check returns at once
    // and would leave the low limit to the remaining tests.
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    for (int fd : fds)
        ::close(fd);
    QCOMPARE(inodeOf(path), inode);
    QCOMPARE(connected, clients);
    QVERIFY(server.listening());
    link::LinkClient client;
    QVERIFY(client.initiate(Service, QStringLiteral("Form1")));
    QVERIFY(client.poke(QStringLiteral("Text1"), QStringLiteral("On")));
}

void TestLink::clientWithoutServerFailsAtOnce()
{
    // No socket at all, then a socket file nobody listens on: both refuse the connection at once
    // rather than waiting out the timeout.
    for (bool stale : {false, true}) {
        if (stale)
            QVERIFY(makeStaleSocket(link::socketPath(Service)));
        link::LinkClient client;
        QElapsedTimer timer;
        timer.start();
        // The timeout passed is 30 seconds and the bound below is 15, so a client that waits it
        // out is clearly told apart from one that fails at once, even on a slow machine.
        QVERIFY(!client.initiate(Service, QStringLiteral("Form1"), 30000));
        QVERIFY2(timer.elapsed() < 15000, "waited for the timeout");
        QVERIFY(!client.isConnected());
        QVERIFY(!client.poke(QStringLiteral("Text1"), QStringLiteral("On")));
        QVERIFY(!client.execute(QStringLiteral("Restore")));
    }
    // The file made in the second round has no owner to remove it, so the test takes it away for
    // those that follow.
    QFile::remove(link::socketPath(Service));
}

void TestLink::clientGivesUpOnSilentServer()
{
    // A server that accepts but never answers (it is never given a chance to run).
    QLocalServer silent;
    // A leftover file at the path would make the listen() below fail.
    QLocalServer::removeServer(link::socketPath(Service));
    // The system completes connections into the listen queue without help from this object. No
    // event loop runs on this thread, so the client does connect but gets no reply, and its 200 ms
    // timeout has to end the wait.
    QVERIFY(silent.listen(link::socketPath(Service)));
    link::LinkClient client;
    QVERIFY(!client.initiate(Service, QStringLiteral("Form1"), 200));
    QVERIFY(!client.isConnected());
}

void TestLink::clientSurvivesServerGoingAway()
{
    link::LinkClient client;
    {
        ServerThread server;
        QVERIFY(server.listening());
        QVERIFY(client.initiate(Service, QStringLiteral("Form1")));
        QVERIFY(client.poke(QStringLiteral("Text1"), QStringLiteral("On")));
    }
    // The server was destroyed while the client was still connected. The client finds out at its
    // next request, which must fail and leave it marked as disconnected.
    QVERIFY(!client.poke(QStringLiteral("Text1"), QStringLiteral("Off")));
    QVERIFY(!client.isConnected());

    // A new server is found by a new initiate.
    ServerThread server;
    QVERIFY(server.listening());
    // The same client object is used again, so the lost connection must leave nothing behind that
    // spoils a new conversation.
    QVERIFY(client.initiate(Service, QStringLiteral("Form1")));
    QVERIFY(client.poke(QStringLiteral("Text1"), QStringLiteral("Off")));
}

void TestLink::runtimeFolderIsLeftAlone_data()
{
    QTest::addColumn<int>("runtimeMode");
    QTest::addColumn<QString>("planted");  // what stands at <runtime>/pausaro beforehand
    QTest::addColumn<bool>("inSubFolder"); // socket and lock there, else in the fallback folder

    QTest::newRow("shared 1777 runtime folder") << 01777 << QString() << true;
    QTest::newRow("group-shared 2775 runtime folder") << 02775 << QString() << true;
    QTest::newRow("private 0700 runtime folder") << 0700 << QString() << true;
    QTest::newRow("own sub-folder from an earlier run") << 0700 << QStringLiteral("private") << true;
    QTest::newRow("sub-folder planted as a symlink") << 01777 << QStringLiteral("symlink") << false;
    QTest::newRow("sub-folder planted as a file") << 01777 << QStringLiteral("file") << false;
    QTest::newRow("sub-folder open to everyone") << 01777 << QStringLiteral("open") << false;
    QTest::newRow("sub-folder of another user") << 01777 << QStringLiteral("foreign") << false;
}

void TestLink::runtimeFolderIsLeftAlone()
{
    QFETCH(int, runtimeMode);
    QFETCH(QString, planted);
    QFETCH(bool, inSubFolder);

    QTemporaryDir top;
    QVERIFY(top.isValid());
    const QString runtime = top.filePath(QStringLiteral("run"));
    const QByteArray nativeRuntime = QFile::encodeName(runtime);
    QVERIFY(::mkdir(nativeRuntime.constData(), 0700) == 0);
    // The mode is set separately because the umask may remove bits from what mkdir() is given, and
    // the sticky and setgid bits are not reliably accepted there.
    QVERIFY(::chmod(nativeRuntime.constData(), mode_t(runtimeMode)) == 0);
    qputenv("XDG_RUNTIME_DIR", nativeRuntime);

    const QString sub = runtime + QStringLiteral("/pausaro");
    const QByteArray nativeSub = QFile::encodeName(sub);
    const QString target = top.filePath(QStringLiteral("elsewhere"));
    if (planted == QLatin1String("symlink")) {
        QVERIFY(QDir().mkdir(target));
        // The target is private and belongs to this user, so the one reason to reject the planted
        // name is that it is a link.
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0700) == 0);
        QVERIFY(QFile::link(target, sub));
    } else if (planted == QLatin1String("file")) {
        QVERIFY(test::writeBytes(sub, "planted"));
    } else if (!planted.isEmpty()) {
        // The values "private", "open" and "foreign" all begin as a folder with mode 0700; the
        // last two then change its mode or its owner, one property each.
        QVERIFY(::mkdir(nativeSub.constData(), 0700) == 0);
        if (planted == QLatin1String("open"))
            QVERIFY(::chmod(nativeSub.constData(), 0777) == 0);
        if (planted == QLatin1String("foreign")) {
            if (::geteuid() != 0)
                QSKIP("needs root to plant a folder owned by another user (nobody); run as root to check it");
            QVERIFY(::chown(nativeSub.constData(), 65534, 65534) == 0);
        }
    }
    // lstat() describes a planted link itself and not its target, so a replaced link would be
    // noticed later. It fails when nothing was planted, and the comparison at the end is then
    // skipped.
    struct stat before = {};
    const bool wasPlanted = ::lstat(nativeSub.constData(), &before) == 0;

    // The fallback name ends in the numeric user id; for user 1000 it is "pausaro-1000" inside the
    // test's base folder.
    const QString fallback = m_fallbackBase.path() + QStringLiteral("/pausaro-") + QString::number(::geteuid());
    const QString expectedDir = inSubFolder ? sub : fallback;
    {
        ServerThread server;
        QVERIFY(server.listening());
        struct stat st = {};
        QCOMPARE(::lstat(nativeRuntime.constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(runtimeMode));
        const QString path = link::socketPath(Service);
        QCOMPARE(QFileInfo(path).absolutePath(), expectedDir);
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
        QVERIFY(S_ISSOCK(st.st_mode));
        QCOMPARE(st.st_uid, ::geteuid());
        // No permission bit for group or others may be set on the socket itself, besides the
        // privacy of the folder around it.
        QCOMPARE(st.st_mode & 077, 0u);
        QCOMPARE(::lstat(QFile::encodeName(expectedDir).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_mode & 0777, 0700u);

        // The first copy holds the lock beside the socket; a second copy is refused the lock and
        // reaches the first over the link.
        desktop::SingleInstance first(QStringLiteral("psaro"));
        QCOMPARE(QFileInfo(first.lockPath()).absolutePath(), expectedDir);
        QVERIFY(first.tryAcquire());
        desktop::SingleInstance second(QStringLiteral("psaro"));
        QCOMPARE(second.lockPath(), first.lockPath());
        QVERIFY(!second.tryAcquire());
        link::LinkClient client;
        QVERIFY(client.initiate(Service, QStringLiteral("Form1")));
        QVERIFY(client.poke(QStringLiteral("Text1"), QStringLiteral("On")));
        QCOMPARE(server.pokes().size(), 1);
    }

    // The runtime folder keeps its mode, sticky and setgid bits included; what was planted stays.
    struct stat after = {};
    QCOMPARE(::lstat(nativeRuntime.constData(), &after), 0);
    QCOMPARE(after.st_mode & 07777, mode_t(runtimeMode));
    if (wasPlanted) {
        QCOMPARE(::lstat(nativeSub.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
    }
    if (planted == QLatin1String("symlink"))
        QVERIFY(QDir(target).isEmpty());
}

void TestLink::otherUserIsDropped()
{
    if (::geteuid() != 0)
        QSKIP("needs root to connect as another user");
    ServerThread server;
    QVERIFY(server.listening());
    const QString path = link::socketPath(Service);
    const QString runtime = desktop::runtimeDir();
    const QString dir = QFileInfo(path).absolutePath();
    // Open the folders and socket so the other user can reach the server at all; the peer check is
    // what must keep them out.
    QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0711) == 0);
    // 0711 lets others pass through a folder without listing it, which is enough to reach a known
    // path. Connecting also needs write permission on the socket file, which the next line gives.
    QVERIFY(::chmod(QFile::encodeName(dir).constData(), 0711) == 0);
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0777) == 0);

    const QByteArray native = QFile::encodeName(path);
    sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    QVERIFY(size_t(native.size()) < sizeof(addr.sun_path));
    memcpy(addr.sun_path, native.constData(), native.size());
    // Address and request are prepared before the fork. The server's thread makes this a
    // multi-threaded process, so the child should keep to simple system calls: another thread may
    // have held an allocator or Qt lock at the moment of the fork.
    const QByteArray request = initiateFrame();

    // Exit codes of the child: 0 dropped without a reply, 1 got a reply, 2 could not connect.
    const pid_t pid = ::fork();
    QVERIFY(pid >= 0);
    if (pid == 0) {
        // The group is changed first, because the process may no longer do so once it has given up
        // root. Code 3 means the switch failed, and 4 further down means neither a reply nor a
        // close came within ten seconds. _exit() leaves without running the parent's cleanup code.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0)
            ::_exit(2);
        if (::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) < 0)
            ::_exit(0); // dropped before the request went out
        pollfd p = {fd, POLLIN, 0};
        if (::poll(&p, 1, 10000) != 1)
            ::_exit(4);
        char reply;
        ::_exit(::read(fd, &reply, 1) == 1 ? 1 : 0);
    }
    int status = 0;
    bool reaped = false;
    // The result is remembered because the condition may be evaluated again after it has
    // succeeded, and a second waitpid() for the same child would fail. WNOHANG keeps each attempt
    // short so that the 15-second limit applies, longer than the child's own ten.
    const auto reap = [&] { return reaped = reaped || ::waitpid(pid, &status, WNOHANG) == pid; };
    QTRY_VERIFY_WITH_TIMEOUT(reap(), 15000);
    ::chmod(QFile::encodeName(path).constData(), 0700);
    ::chmod(QFile::encodeName(dir).constData(), 0700);
    ::chmod(QFile::encodeName(runtime).constData(), 0700);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    // The exit code shows that no reply was sent; this shows that the request did not reach a
    // handler either.
    QVERIFY(server.calls().isEmpty());
}

void TestLink::staleSocketIsReplaced()
{
    const QString path = link::socketPath(Service);
    QVERIFY(makeStaleSocket(path));
    // Makes sure a file really stands in the way, so that a successful listen() proves the
    // replacement and not an empty path.
    QVERIFY(QFileInfo::exists(path));
    ServerThread server;
    QVERIFY(server.listening());
    link::LinkClient client;
    QVERIFY(client.initiate(Service, QStringLiteral("Form1")));
    QVERIFY(client.poke(QStringLiteral("Text1"), QStringLiteral("On")));
}

void TestLink::liveSocketIsNotStolen()
{
    ServerThread first;
    QVERIFY(first.listening());
    const QString path = link::socketPath(Service);
    const ino_t inode = inodeOf(path);
    {
        link::LinkServer second(Service);
        // These handlers accept everything, so if the second server did take the socket, the
        // client at the end would still succeed. The poke count of the first server is what tells
        // them apart.
        second.setTopicHandler([](const QString &) { return true; });
        second.setPokeHandler([](const QString &, const QString &, const QString &) { return true; });
        QVERIFY(!second.listen());
        QVERIFY(!second.isListening());
        QCOMPARE(inodeOf(path), inode);
    }
    // Ending the second copy leaves the first one's socket in place.
    QCOMPARE(inodeOf(path), inode);
    link::LinkClient client;
    QVERIFY(client.initiate(Service, QStringLiteral("Form1")));
    QVERIFY(client.poke(QStringLiteral("Text1"), QStringLiteral("On")));
    QCOMPARE(first.pokes().size(), 1);
}

void TestLink::longRuntimeFolder_data()
{
    // "/pausaro/psaro.socket" is 21 characters; a server can listen at up to 99.
    QTest::addColumn<int>("runtimeLength");
    QTest::addColumn<QString>("fallback"); // what stands at <base>/pausaro-<uid> beforehand
    QTest::addColumn<bool>("longBase");    // the fallback base itself leaves no room for the name
    QTest::addColumn<bool>("inFallback");  // where the socket ends up; false with no socket at all
    QTest::addColumn<bool>("listens");
    // The fallback name is unfit, so the socket is in "<that name>-XXXXXX", a folder of this user
    // made for it, whose name the user's home keeps.
    QTest::addColumn<bool>("taken");

    // 78 + 21 = 99 characters is the longest path that is still accepted, and the next row reaches
    // 100. The two rows pin the limit from both sides.
    QTest::newRow("longest name that fits stays in the runtime folder")
        << 78 << QString() << false << false << true << false;
    QTest::newRow("one character more moves to the fallback") << 79 << QString() << false << true << true << false;
    QTest::newRow("150-character runtime folder, fallback made") << 150 << QString() << false << true << true << false;
    QTest::newRow("fallback folder already there")
        << 150 << QStringLiteral("private") << false << true << true << false;
    // From here to the other user's folder, the name is occupied by something unfit: a file, a
    // link, a folder with too open a mode or one with a foreign owner. The server must still
    // listen, from a folder with a different name.
    QTest::newRow("fallback is a file") << 150 << QStringLiteral("file") << false << true << true << true;
    QTest::newRow("fallback is a link to a private folder")
        << 150 << QStringLiteral("symlink") << false << true << true << true;
    QTest::newRow("fallback open to others") << 150 << QStringLiteral("open") << false << true << true << true;
    QTest::newRow("fallback of another user") << 150 << QStringLiteral("foreign") << false << true << true << true;
    QTest::newRow("fallback path too long as well") << 150 << QString() << true << false << false << false;
}

void TestLink::longRuntimeFolder()
{
    QFETCH(int, runtimeLength);
    QFETCH(QString, fallback);
    QFETCH(bool, longBase);
    QFETCH(bool, inFallback);
    QFETCH(bool, listens);
    QFETCH(bool, taken);

    QTemporaryDir top;
    QVERIFY(top.isValid());
    // The length covers the whole path, so the temporary folder itself must be short enough to
    // leave room for at least one more character.
    const QString runtime = makeFolderOfLength(top.path(), runtimeLength);
    QVERIFY(!runtime.isEmpty());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));

    // A home only this user can write keeps the name of a folder made in place of a taken one.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(::chmod(QFile::encodeName(home.path()).constData(), 0700) == 0);
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    // The guard restores HOME on each way out of the function, including a failed check or a skip;
    // cleanup() does not touch it.
    const auto restoreHome = qScopeGuard([&] { qputenv("HOME", oldHome); });

    // A 90-character base plus "/pausaro-" is already 99 characters before the user id and the
    // socket name, so nothing under it can fit.
    const QString base = longBase ? makeFolderOfLength(top.path(), 90) : top.filePath(QStringLiteral("base"));
    QVERIFY(QDir().mkpath(base));
    desktop::setFallbackBaseForTests(base);
    const QString dir = base + QStringLiteral("/pausaro-") + QString::number(::geteuid());
    const QByteArray nativeDir = QFile::encodeName(dir);
    if (fallback == QLatin1String("file")) {
        QVERIFY(test::writeBytes(dir, "planted"));
    } else if (fallback == QLatin1String("symlink")) {
        const QString target = top.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkdir(target));
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0700) == 0);
        QVERIFY(QFile::link(target, dir));
    } else if (!fallback.isEmpty()) {
        QVERIFY(::mkdir(nativeDir.constData(), 0700) == 0);
        if (fallback == QLatin1String("open"))
            QVERIFY(::chmod(nativeDir.constData(), 0755) == 0);
        if (fallback == QLatin1String("foreign")) {
            if (::geteuid() != 0)
                QSKIP("needs root to make a folder of another user");
            QVERIFY(::chown(nativeDir.constData(), 65534, 65534) == 0);
        }
    }
    struct stat before = {};
    const bool planted = ::lstat(nativeDir.constData(), &before) == 0;

    // Installed before the server is made and destroyed after it, so that a warning from starting
    // or stopping the server is also caught.
    WarningCatcher catcher;
    {
        ServerThread server;
        QCOMPARE(server.listening(), listens);
        const QString path = link::socketPath(Service);
        link::LinkClient client;
        if (listens) {
            const QString folder = QFileInfo(path).absolutePath();
            // The replacement keeps the taken name as its beginning and adds a dash and six
            // letters or digits. The folder name is escaped because a temporary path may hold
            // characters that mean something in a pattern.
            if (taken)
                QVERIFY2(QRegularExpression(QRegularExpression::escape(dir) + QStringLiteral("-[A-Za-z0-9]{6}$"))
                             .match(folder)
                             .hasMatch(),
                         qPrintable(folder));
            else
                QCOMPARE(folder, inFallback ? dir : runtime + QStringLiteral("/pausaro"));
            QVERIFY(client.initiate(Service, QStringLiteral("Form1")));
            QVERIFY(client.poke(QStringLiteral("Text1"), QStringLiteral("On")));
            QCOMPARE(server.pokes(),
                     (QList<Poke>{{QStringLiteral("Form1"), QStringLiteral("Text1"), QStringLiteral("On")}}));
            // A taken name is said once in a process, by whichever look-up meets it first.
            const QStringList warnings = catcher.warnings();
            // The loop accepts an empty list, because an earlier row in the same process may
            // already have caused the single warning. In rows where the name is not taken, any
            // warning at all is a failure.
            for (const QString &warning : warnings)
                QVERIFY2(taken
                             && warning.contains(
                                 QStringLiteral("is not a private folder of this user; it is not used")),
                         qPrintable(warning));
        } else {
            // An empty path stands for having no usable place, and the client must then fail
            // without connecting to anything.
            QVERIFY(path.isEmpty());
            QVERIFY(!client.initiate(Service, QStringLiteral("Form1")));
            QVERIFY(!client.poke(QStringLiteral("Text1"), QStringLiteral("On")));
            // One line says why; the client, whose errors are all ignored, says nothing.
            const QStringList warnings = catcher.warnings();
            QCOMPARE(warnings.size(), 1);
            QVERIFY2(QRegularExpression(
                         QStringLiteral("^Pausaro: no link for Psaro \\(.*too long.*\\); going on without it\\.$"))
                         .match(warnings.first())
                         .hasMatch(),
                     qPrintable(warnings.first()));
        }
    }

    // What stood there is left as it was; a folder the link made is private.
    struct stat after = {};
    // A taken name was planted, so it is compared with its state before. The second branch covers
    // the case where nothing stood there and the fallback folder was newly made.
    if (planted) {
        QCOMPARE(::lstat(nativeDir.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
    } else if (inFallback) {
        QCOMPARE(::lstat(nativeDir.constData(), &after), 0);
        QVERIFY(S_ISDIR(after.st_mode));
        QCOMPARE(after.st_mode & 0777, 0700u);
    }
}

void TestLink::fallbackFolderIsUnderTmp()
{
    // Every program of the user must pick the same fallback folder, whatever its TMPDIR.
    QTemporaryDir top;
    QVERIFY(top.isValid());
    const QString runtime = makeFolderOfLength(top.path(), 150);
    QVERIFY(!runtime.isEmpty());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    // Remembered separately, because qgetenv() gives an empty value both for an unset variable and
    // for one set to nothing, and the two are restored differently.
    const bool hadTmpdir = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(top.path()));
    desktop::setFallbackBaseForTests(QString());
    const QString real = QStringLiteral("/tmp/pausaro-") + QString::number(::geteuid());
    // Noted before the look-up, which may create the folder. A folder that was there before is
    // left alone.
    const bool existed = QFileInfo::exists(real);
    const QString path = link::socketPath(Service);
    if (!existed)
        ::rmdir(QFile::encodeName(real).constData()); // only when still empty: a real copy may be using it
    // TMPDIR is put back before the skip and the comparison, since either can leave the function
    // and cleanup() does not restore it.
    if (hadTmpdir)
        qputenv("TMPDIR", tmpdir);
    else
        qunsetenv("TMPDIR");
    if (path.isEmpty())
        QSKIP("the real fallback folder of this user is unusable here");
    QCOMPARE(QFileInfo(path).absolutePath(), real);
}

void TestLink::fallbackKeepsRuntimeFoldersApart()
{
    // Each runtime folder has its own lock, so it keeps its own socket in the shared fallback folder;
    // the same folder always gives the same socket, so a second copy finds the first.
    QTemporaryDir top;
    QVERIFY(top.isValid());
    QStringList paths;
    for (const QString &name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a")}) {
        // The folders "a" and "b" do not exist yet; makeFolderOfLength() creates them. The third
        // round names "a" again and gets the same folder, which stands for a second copy of the
        // program.
        const QString runtime = makeFolderOfLength(top.filePath(name), 150);
        QVERIFY(!runtime.isEmpty());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        paths.append(link::socketPath(Service));
        QCOMPARE(QFileInfo(paths.last()).absolutePath(), QFileInfo(paths.first()).absolutePath());
    }
    QVERIFY(!paths[0].isEmpty());
    // The folder is the same for all three, so the difference between the first two has to lie in
    // the file name of the socket.
    QVERIFY(paths[0] != paths[1]);
    QCOMPARE(paths[2], paths[0]);
}

void TestLink::fallbackTakenByAnotherUser_data()
{
    QTest::addColumn<QString>("planted"); // what uid 65534 makes at this user's fallback name
    QTest::addColumn<bool>("homeFit");    // whether the home folder can keep the other folder's name
    QTest::newRow("private folder") << QStringLiteral("folder 0700") << true;
    QTest::newRow("open folder") << QStringLiteral("folder 0777") << true;
    QTest::newRow("file") << QStringLiteral("file") << true;
    QTest::newRow("symlink to a folder of ours") << QStringLiteral("symlink") << true;
    QTest::newRow("home others can write") << QStringLiteral("folder 0700") << false;
}

void TestLink::fallbackTakenByAnotherUser()
{
    QFETCH(QString, planted);
    QFETCH(bool, homeFit);
    if (::geteuid() != 0)
        QSKIP("needs root to act as a second user (setpriv)");
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("setpriv is missing");
    // No runtime folder, as in su, ssh and cron sessions: the fallback under a shared sticky folder.
    QTemporaryDir shared;
    QTemporaryDir home;
    QVERIFY(shared.isValid() && home.isValid());
    // Sticky and writable by all, like /tmp: the other user can create entries here but cannot
    // remove or rename those of someone else.
    QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), 01777) == 0);
    // The mode of the home folder decides the outcome. With 0700 it can be relied on to keep the
    // replacement folder's name; with 0777 others could have written there, and the last row
    // expects it not to be used.
    QVERIFY(::chmod(QFile::encodeName(home.path()).constData(), homeFit ? 0700 : 0777) == 0);
    desktop::setFallbackBaseForTests(shared.path());
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_RUNTIME_DIR");
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        qputenv("XDG_RUNTIME_DIR", m_runtimeDir);
        desktop::setFallbackBaseForTests(m_fallbackBase.path());
    });

    // The other user makes the name first, with its own tools.
    const QString taken = shared.filePath(QStringLiteral("pausaro-") + QString::number(::geteuid()));
    // The target for the symlink row is a private folder of this user, so following the link would
    // look harmless; it must stay empty all the same.
    QTemporaryDir ours;
    QVERIFY(ours.isValid());
    QVERIFY(::chmod(QFile::encodeName(ours.path()).constData(), 0700) == 0);
    QStringList command;
    // mid(7) skips "folder " and leaves the mode, so "folder 0700" gives mkdir the argument
    // "0700".
    if (planted.startsWith(QLatin1String("folder")))
        command = {QStringLiteral("mkdir"), QStringLiteral("-m"), planted.mid(7), taken};
    else if (planted == QLatin1String("file"))
        command = {QStringLiteral("touch"), taken};
    else
        command = {QStringLiteral("ln"), QStringLiteral("-s"), ours.path(), taken};
    QProcess other;
    other.start(QStringLiteral("setpriv"),
                QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                            QStringLiteral("--clear-groups"), QStringLiteral("--")}
                    + command);
    QVERIFY(other.waitForFinished(10000));
    QCOMPARE(other.exitCode(), 0);
    struct stat before = {};
    QCOMPARE(::lstat(QFile::encodeName(taken).constData(), &before), 0);
    // Confirms that the planted entry really belongs to the other user. Without this the test
    // could pass on an entry of its own.
    QCOMPARE(before.st_uid, uid_t(65534));

    {
        // The lock never counts as held by what the other user made: the first copy runs and a
        // second is still refused.
        desktop::SingleInstance first(QStringLiteral("psaro"));
        QVERIFY(first.tryAcquire());
        // Nothing here is fit to hold the lock or the name of a replacement folder. tryAcquire()
        // still succeeds, so the program can start, but there is no lock file and no socket, and
        // the rest of the test does not apply.
        if (!homeFit) {
            // No place that user cannot have made: this copy runs without the guard.
            QVERIFY(first.lockPath().isEmpty());
            QVERIFY(link::socketPath(Service).isEmpty());
            return;
        }
        const QString dir = QFileInfo(first.lockPath()).absolutePath();
        QVERIFY2(dir.startsWith(taken + QLatin1Char('-')), qPrintable(dir));
        struct stat st = {};
        QCOMPARE(::lstat(QFile::encodeName(dir).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_uid, ::geteuid());
        QCOMPARE(st.st_mode & 0777, 0700u);
        desktop::SingleInstance second(QStringLiteral("psaro"));
        // Both objects look the folder up for themselves. Equal paths show that the second found
        // the replacement made for the first; with a folder of its own it would have been given a
        // lock.
        QCOMPARE(second.lockPath(), first.lockPath());
        QVERIFY(!second.tryAcquire());

        // The socket is beside the lock, so commands reach the running copy.
        QCOMPARE(QFileInfo(link::socketPath(Service)).absolutePath(), dir);
        ServerThread server;
        QVERIFY(server.listening());
        link::LinkClient client;
        QVERIFY(client.initiate(Service, QStringLiteral("Form1")));
        QVERIFY(client.poke(QStringLiteral("Text1"), QStringLiteral("On")));
        QCOMPARE(server.pokes().size(), 1);
    }
    // The other user's entry is left as it was, and nothing of ours went into it.
    struct stat after = {};
    QCOMPARE(::lstat(QFile::encodeName(taken).constData(), &after), 0);
    // The same inode shows that the entry was not removed and made again with the same look.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    if (planted.startsWith(QLatin1String("folder")))
        QVERIFY(QDir(taken).isEmpty());
    QVERIFY(QDir(ours.path()).isEmpty());

    // Once the shared folder is emptied (a reboot), a new folder is made and found again.
    QDir(QFileInfo(link::socketPath(Service)).absolutePath()).removeRecursively();
    // The remembered name now points to a folder that is gone, so the look-up has to make a new
    // one. The repeated call at the end must give the same path, or a server and its clients would
    // miss each other.
    const QString renewed = link::socketPath(Service);
    QVERIFY(!renewed.isEmpty());
    QVERIFY(QFileInfo(renewed).absolutePath().startsWith(taken + QLatin1Char('-')));
    QCOMPARE(link::socketPath(Service), renewed);
}

// Runs the tests with a QCoreApplication, so no display is needed while events and sockets still
// work. The .moc file has to be included here because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_GUILESS_MAIN(TestLink)
#include "test_link.moc"
