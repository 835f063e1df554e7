// The command line on QCommandLineParser. Arguments that belong to no
// declared option are left to the program and to Qt, so the parser is given
// only the declared options' arguments: anything it reports is a real error.
#include "platform/command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <vector>

namespace plat {
namespace {

struct CommandLine {
  std::vector<CommandLineOption> options;     // declared, in order
  std::unique_ptr<QCommandLineParser> read;   // the line read, once read
};

CommandLine& Line() {
  static CommandLine line;
  return line;
}

const CommandLineOption* Declared(const std::string& name) {
  for (const CommandLineOption& o : Line().options)
    if (o.name == name) return &o;
  return nullptr;
}

// The declared option an argument ("--name" or "--name=value") names.
const CommandLineOption* OptionOf(const QString& argument) {
  if (!argument.startsWith(QLatin1String("--"))) return nullptr;
  return Declared(argument.mid(2).section(QLatin1Char('='), 0, 0).toStdString());
}

}  // namespace

void DeclareCommandLineOption(const CommandLineOption& option) {
  auto& options = Line().options;
  auto same = std::find_if(options.begin(), options.end(),
                           [&](const CommandLineOption& o) { return o.name == option.name; });
  if (same != options.end()) *same = option;
  else options.push_back(option);
}

bool ReadCommandLine(int& argc, char** argv, std::string* error) {
  QStringList taken{argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString()};
  std::vector<char*> kept;
  for (int i = 1; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    const CommandLineOption* option = OptionOf(argument);
    if (!option) {
      kept.push_back(argv[i]);
      continue;
    }
    taken << argument;
    const bool valueFollows = !option->valueName.empty() && !argument.contains(QLatin1Char('='));
    if (valueFollows && i + 1 >= argc) {
      // The programs speak Vietnamese to their users, errors included.
      if (error) *error = "Thiếu giá trị sau " + argument.toStdString();
      return false;
    }
    if (valueFollows) taken << QString::fromLocal8Bit(argv[++i]);
  }
  auto parser = std::make_unique<QCommandLineParser>();
  for (const CommandLineOption& o : Line().options)
    parser->addOption(QCommandLineOption(QString::fromStdString(o.name), QString::fromStdString(o.description),
                                         QString::fromStdString(o.valueName)));
  if (!parser->parse(taken)) {
    if (error) *error = parser->errorText().toStdString();
    return false;
  }
  Line().read = std::move(parser);
  argc = 1 + static_cast<int>(kept.size());
  std::copy(kept.begin(), kept.end(), argv + 1);
  argv[argc] = nullptr;
  return true;
}

bool ReadOptionsOnlyCommandLine(int argc, char** argv, std::string* error) {
  std::vector<char*> args(argv, argv + argc);
  args.push_back(nullptr);
  int count = argc;
  if (!ReadCommandLine(count, args.data(), error)) return false;
  if (count > 1) {
    if (error) *error = "Tham số không hợp lệ: " + std::string(args[1]);
    return false;
  }
  return true;
}

bool CommandLineHas(const std::string& name) {
  const auto& read = Line().read;
  return read && Declared(name) && read->isSet(QString::fromStdString(name));
}

std::string CommandLineValue(const std::string& name) {
  const auto& read = Line().read;
  if (!CommandLineHas(name)) return {};
  const QStringList values = read->values(QString::fromStdString(name));
  return values.isEmpty() ? std::string() : values.last().toStdString();
}

std::vector<std::string> CommandLineValues(const std::string& name) {
  std::vector<std::string> values;
  if (!CommandLineHas(name)) return values;
  for (const QString& v : Line().read->values(QString::fromStdString(name))) values.push_back(v.toStdString());
  return values;
}

std::string CommandLineSynopsis() {
  std::string synopsis;
  for (const CommandLineOption& o : Line().options) {
    if (!synopsis.empty()) synopsis += ' ';
    synopsis += "[--" + o.name + (o.valueName.empty() ? "" : " " + o.valueName) + "]";
  }
  return synopsis;
}

std::string CommandLineHelp() {
  auto head = [](const CommandLineOption& o) {
    return "--" + o.name + (o.valueName.empty() ? "" : " " + o.valueName);
  };
  size_t width = 0;
  for (const CommandLineOption& o : Line().options) width = std::max(width, head(o).size());
  std::string help;
  for (const CommandLineOption& o : Line().options) {
    const std::string h = head(o);
    help += "  " + h + std::string(width - h.size() + 2, ' ') + o.description + "\n";
  }
  return help;
}

}  // namespace plat
