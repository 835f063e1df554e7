// One running instance per device folder, over a local socket; a later start
// hands over the desktop's activation token with its request.
#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QString>

#include "platform/messages.h"
#include "platform/storage.h"
#include "platform/window.h"

namespace plat {
namespace {

// The request is one line: "forward", then the activation token the desktop
// gave the later start or "-" for none, then the menu command to carry out or
// 0 for none ("forward - 0").
constexpr char kRequest[] = "forward";
constexpr char kNoToken[] = "-";
constexpr char kAnswer[] = "ok\n";
constexpr int kWaitMs = 3000;
constexpr int kMaxTokenLength = 512;
// The longest request line taken: the words, the longest token and a command.
constexpr qint64 kMaxRequestLength = 32 + kMaxTokenLength;

HWND g_instanceWindow = 0;

QString SocketPath(const WCHAR* className, const WCHAR* windowName) {
  const QString name = QString::fromUtf16(className) + QLatin1Char(' ') +
                       QString::fromUtf16(windowName) + QStringLiteral(".instance");
  return QString::fromStdString((DeviceFolder() / name.toStdString()).string());
}

// A token is printable ASCII without spaces; anything else is dropped.
bool IsToken(const QByteArray& token) {
  if (token.isEmpty() || token.size() > kMaxTokenLength) return false;
  for (char c : token)
    if (c <= ' ' || c > '~') return false;
  return true;
}

// The token with which a Wayland desktop lets the window it names take the
// focus from another program (xdg-activation); empty when none.
QByteArray OwnActivationToken() {
  const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
  return IsToken(token) ? token : QByteArray();
}

// A command number of a menu: 1..65535, digits only.
UINT CommandOf(const QByteArray& word) {
  bool ok = false;
  const uint command = word.toUInt(&ok);
  return ok && command <= 0xFFFF ? command : 0;
}

// Asks the instance listening at `path` to come forward (and to carry out
// `command`); true when it answered.
bool AskRunningInstance(const QString& path, UINT command) {
  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(kWaitMs)) return false;
  QByteArray token = OwnActivationToken();
  if (token.isEmpty()) token = kNoToken;
  const QByteArray request = QByteArray(kRequest) + ' ' + token + ' ' + QByteArray::number(command);
  socket.write(request + '\n');
  if (!socket.waitForBytesWritten(kWaitMs)) return false;
  QByteArray answer;
  while (!answer.contains('\n') && socket.waitForReadyRead(kWaitMs)) answer += socket.readAll();
  return answer == kAnswer;
}

void ServeRequest(QLocalSocket* socket) {
  QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
    if (!socket->canReadLine()) {
      // A peer that sends more than a request without ending the line is
      // cut off rather than buffered without end.
      if (socket->bytesAvailable() > kMaxRequestLength) socket->abort();
      return;
    }
    const QList<QByteArray> words = socket->readLine().trimmed().split(' ');
    if (words.size() == 3 && words[0] == kRequest) {
      // Qt's Wayland window takes the token from the environment when it
      // asks to be activated.
      if (IsToken(words[1]) && words[1] != kNoToken && QGuiApplication::platformName() == QLatin1String("wayland"))
        qputenv("XDG_ACTIVATION_TOKEN", words[1]);
      if (g_instanceWindow) {
        SetForegroundWindow(g_instanceWindow);
        if (const UINT command = CommandOf(words[2])) PostMessageW(g_instanceWindow, WM_COMMAND, command, 0);
      }
      socket->write(kAnswer);
      socket->flush();
    }
    socket->disconnectFromServer();
  });
}

}  // namespace

bool ClaimSingleInstance(const WCHAR* className, const WCHAR* windowName, UINT command) {
  const QString path = SocketPath(className, windowName);
  if (AskRunningInstance(path, command)) return false;

  auto* server = new QLocalServer(QCoreApplication::instance());
  server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server->listen(path)) {
    // Another start may have claimed it meanwhile; otherwise the socket was
    // left by an instance that ended without removing it.
    if (AskRunningInstance(path, command)) {
      delete server;
      return false;
    }
    QLocalServer::removeServer(path);
    if (!server->listen(path)) {
      delete server;
      return true;
    }
  }
  QObject::connect(server, &QLocalServer::newConnection, server, [server] {
    while (QLocalSocket* socket = server->nextPendingConnection()) ServeRequest(socket);
  });
  return true;
}

bool IsInstanceRunning(const WCHAR* className, const WCHAR* windowName) {
  QLocalSocket socket;
  socket.connectToServer(SocketPath(className, windowName));
  return socket.waitForConnected(kWaitMs);
}

void SetSingleInstanceWindow(HWND hwnd) { g_instanceWindow = hwnd; }

}  // namespace plat
