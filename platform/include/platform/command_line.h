// The program's command line, read with Qt's QCommandLineParser. The device
// has its own options (--screen, --dpi, --screenshot: see InitDevice); a
// program declares its own before InitDevice and reads them after it.
// Options are written "--name VALUE" or "--name=VALUE".
#pragma once

#include <string>
#include <vector>

namespace plat {

struct CommandLineOption {
  std::string name;         // without the dashes: "export-ics"
  std::string valueName;    // the value's name in the usage ("FILE"); empty for a switch
  std::string description;  // one line for the usage
};

// Declares an option (again under the same name: replaces it). Declare before
// the line is read.
void DeclareCommandLineOption(const CommandLineOption& option);

// Reads argv[1..] for the declared options. The arguments no declared option
// takes stay in argv, in their order, for the program and for Qt (argc
// shrinks, argv[argc] becomes null). False, with the reason in *error, when
// an option lacks its value; argv is then unchanged.
bool ReadCommandLine(int& argc, char** argv, std::string* error);

// For a command made of options only: reads the line as ReadCommandLine does,
// from a copy (argv stays as it is), and refuses, with the reason in *error,
// an argument that no declared option takes.
bool ReadOptionsOnlyCommandLine(int argc, char** argv, std::string* error);

// After ReadCommandLine: whether option `name` was given, and its value (the
// last one given; empty for a switch or an option not given).
bool CommandLineHas(const std::string& name);
std::string CommandLineValue(const std::string& name);
// Every value given for option `name`, in order.
std::vector<std::string> CommandLineValues(const std::string& name);

// "[--name VALUE] [--switch] ..." for every declared option, in order.
std::string CommandLineSynopsis();
// One line "  --name VALUE  description" for every declared option, in order,
// the descriptions in one column.
std::string CommandLineHelp();

}  // namespace plat
