#include "platform/autostart.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <filesystem>

namespace plat {

namespace {

QString AutostartFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

QString EntryPath(const char* entryName) {
  return AutostartFolder() + u'/' + QString::fromUtf8(entryName) + QStringLiteral(".desktop");
}

// A program path as one quoted argument of an Exec key: the quoting escapes
// of the argument, then the string value's own escape of the backslash, and
// '%' doubled so that no part of the path reads as a field code.
QString ExecQuoted(const QString& path) {
  QString quoted = QStringLiteral("\"");
  for (QChar c : path) {
    if (c == u'"' || c == u'`' || c == u'$') quoted += u'\\';
    if (c == u'\\') quoted += QStringLiteral("\\\\\\");
    if (c == u'%') quoted += u'%';
    quoted += c;
  }
  return quoted + u'"';
}

// A one-line text as a desktop entry string value.
QString EntryValue(const std::u16string& text) {
  QString value = QString::fromStdU16String(text);
  value.replace(u'\\', QStringLiteral("\\\\"));
  value.replace(u'\n', QStringLiteral("\\n"));
  value.replace(u'\r', QStringLiteral("\\r"));
  return value;
}

bool WriteEntry(const char* entryName, const AutostartEntry& entry) {
  const QString program = QString::fromStdU16String(entry.program);
  if (program.isEmpty() || program.contains(u'\n') || program.contains(u'\r')) return false;
  if (!QDir().mkpath(AutostartFolder())) return false;
  QSaveFile file(EntryPath(entryName));
  if (!file.open(QIODevice::WriteOnly)) return false;
  QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\n").arg(EntryValue(entry.displayName));
  if (!entry.comment.empty()) text += QStringLiteral("Comment=%1\n").arg(EntryValue(entry.comment));
  text += QStringLiteral("Exec=%1\nNoDisplay=true\nX-GNOME-Autostart-enabled=true\n").arg(ExecQuoted(program));
  file.write(text.toUtf8());
  return file.commit();
}

}  // namespace

bool IsAutostartEnabled(const char* entryName) { return QFile::exists(EntryPath(entryName)); }

bool SetAutostart(const char* entryName, const AutostartEntry& entry, bool on) {
  if (on) return WriteEntry(entryName, entry);
  const QString path = EntryPath(entryName);
  return !QFile::exists(path) || QFile::remove(path);
}

// Read from the process itself, so it needs no application object (the
// notifier's tools and the tests run without one).
std::u16string RunningProgramPath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::u16string() : self.u16string();
}

}  // namespace plat
