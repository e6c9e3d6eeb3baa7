#include "app/commandline.h"

#include "app/texts.h"
#include "platform/networkplaces.h"
#include "platform/percentencoding.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <optional>
#include <sys/stat.h>

namespace {

std::string HelpText()
{
    return AppText::tr("Použitie: orvanto [VOĽBA] [ADRESÁR | SÚBOR | file://URL | ADRESA]\n"
                       "Ukazuje adresáre ako 3D scénu. Zadaný adresár otvorí v prvom pohľade,\n"
                       "zadaný súbor ukáže v jeho adresári; bez nich začne výberom disku.\n"
                       "ADRESA sieťového miesta (sftp://, smb://, dav://, davs://, ftp://) sa pripojí\n"
                       "cez GIO a otvorí v prvom pohľade.\n"
                       "\n"
                       "  -h, --help      vypíše túto pomoc a skončí\n"
                       "      --previews  začne so zapnutými náhľadmi a typmi súborov (Alt+I)\n"
                       "      --version   vypíše verziu a skončí\n"
                       "  --              ďalší argument nie je voľba, ani keď začína „-“\n")
        .toStdString();
}

std::string DriveLevelNote() { return AppText::tr("; začínam výberom disku.\n").toStdString(); }

// The argument as a message may show it: control bytes (C0, DEL and the
// UTF-8 form of C1) written as \xHH, so that a name cannot drive the
// terminal; every other byte stays.
std::string Shown(const std::string &argument)
{
    static const char digits[] = "0123456789abcdef";
    std::string shown;
    for (size_t i = 0; i < argument.size(); ++i) {
        auto byte = static_cast<unsigned char>(argument[i]);
        auto next = i + 1 < argument.size() ? static_cast<unsigned char>(argument[i + 1]) : 0;
        bool c1 = byte == 0xc2 && next >= 0x80 && next <= 0x9f;
        if (byte >= 0x20 && byte != 0x7f && !c1) {
            shown += char(byte);
            continue;
        }
        for (unsigned char b : c1 ? std::string{char(byte), char(next)} : std::string{char(byte)})
            shown += std::string("\\x") + digits[b >> 4] + digits[b & 15];
        i += c1 ? 1 : 0;
    }
    return "„" + shown + "“";
}

bool StartsWithNoCase(const std::string &text, const std::string &prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

bool EqualNoCase(const std::string &a, const std::string &b)
{
    return !a.empty() && a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// "scheme://..." (a letter, then letters, digits, "+", "-", "."): a URL, not
// a path. "./http://x" names the relative path.
bool IsUrl(const std::string &argument)
{
    size_t colon = argument.find("://");
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(argument[0])))
        return false;
    for (size_t i = 1; i < colon; ++i) {
        auto c = static_cast<unsigned char>(argument[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

// Where the argument points, or the message saying why it points nowhere.
struct Location {
    std::string path;
    std::string problem;
};

// file:/p, file:///p, file://localhost/p and file://<this machine's host
// name>/p name the local path p, its escapes decoded to bytes; a query or a
// fragment is no part of it.
Location FileUrlPath(const std::string &url, const std::string &hostName)
{
    std::string rest = url.substr(5);
    if (rest.starts_with("//")) {
        size_t pathStart = rest.find('/', 2);
        std::string host = rest.substr(2, pathStart == std::string::npos ? std::string::npos : pathStart - 2);
        bool local = host.empty() || EqualNoCase(host, "localhost") || EqualNoCase(host, hostName);
        if (!local)
            return {"", Shown(url) + AppText::tr(" nie je súbor tohto počítača").toStdString()};
        rest = pathStart == std::string::npos ? "" : rest.substr(pathStart);
    }
    rest = rest.substr(0, rest.find_first_of("?#"));
    std::optional<std::string> path = platform::PercentDecode(rest);
    if (!path || !path->starts_with('/'))
        return {"", Shown(url) + AppText::tr(" nie je platná adresa file://").toStdString()};
    return {*path, ""};
}

// The absolute form of path with "." and empty components dropped and ".."
// taking away the component before it, as the shell's cd does; ends in "/".
std::string CleanAbsolute(const std::string &path, const std::string &workingDirectory)
{
    std::string full = path.starts_with('/') ? path : workingDirectory + "/" + path;
    std::vector<std::string> components;
    for (size_t start = 0; start <= full.size();) {
        size_t end = std::min(full.find('/', start), full.size());
        std::string component = full.substr(start, end - start);
        if (component == "..") {
            if (!components.empty())
                components.pop_back();
        } else if (!component.empty() && component != ".") {
            components.push_back(component);
        }
        start = end + 1;
    }
    std::string clean = "/";
    for (const std::string &component : components)
        clean += component + "/";
    return clean;
}

Location Locate(const std::string &argument, const std::string &workingDirectory, const std::string &hostName)
{
    if (StartsWithNoCase(argument, "file:"))
        return FileUrlPath(argument, hostName);
    if (IsUrl(argument))
        return {"", Shown(argument) + AppText::tr(": otvoriť sa dajú len adresáre tohto počítača").toStdString()};
    if (argument.empty())
        return {"", AppText::tr("prázdny názov adresára").toStdString()};
    if (!argument.starts_with('/') && workingDirectory.empty())
        return {"", Shown(argument) + AppText::tr(": pracovný adresár sa nedá zistiť").toStdString()};
    return {argument, ""};
}

// Why the directory (ending in "/") cannot be opened; "" when it can.
std::string DirectoryProblem(const std::string &directory, const std::string &argument)
{
    std::string path = directory == "/" ? directory : directory.substr(0, directory.size() - 1);
    struct stat st;
    if (stat(path.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode) ? "" : Shown(argument) + AppText::tr(" nie je adresár").toStdString();
    if (errno == ENOENT || errno == ENOTDIR)
        return Shown(argument) + AppText::tr(" neexistuje").toStdString();
    if (errno == EACCES)
        return Shown(argument) + AppText::tr(": prístup zamietnutý").toStdString();
    return Shown(argument) + AppText::tr(" sa nedá otvoriť").toStdString();
}

CommandLine Exit(int code, std::string output, std::string errors = "")
{
    return {CommandLine::Action::Exit, code, "", "", false, std::move(output), std::move(errors), ""};
}

// True when the clean path (ending in "/") names an object that is no
// directory: a file, or a link to none.
bool NamesObject(const std::string &clean)
{
    std::string path = clean.substr(0, clean.size() - 1);
    struct stat st;
    return clean != "/" && lstat(path.c_str(), &st) == 0 && !(stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

// The directory argument checked: an unusable one leaves the drive level. A
// file opens its directory with the file current.
void TakeDirectory(CommandLine &command, const std::string &argument, const std::string &workingDirectory,
                   const std::string &hostName)
{
    if (platform::IsNetworkAddress(argument)) {
        command.startAddress = argument;
        return;
    }
    Location location = Locate(argument, workingDirectory, hostName);
    std::string directory = location.problem.empty() ? CleanAbsolute(location.path, workingDirectory) : "";
    if (!directory.empty() && NamesObject(directory)) {
        size_t slash = directory.find_last_of('/', directory.size() - 2);
        command.startDirectory = directory.substr(0, slash + 1);
        command.startObject = directory.substr(slash + 1, directory.size() - slash - 2);
        return;
    }
    std::string problem = location.problem.empty() ? DirectoryProblem(directory, argument) : location.problem;
    if (!problem.empty()) {
        command.errors += "orvanto: " + problem + DriveLevelNote();
        return;
    }
    command.startDirectory = directory;
}

}  // namespace

// Options may stand anywhere before "--"; the first other argument is the
// directory, the rest (a desktop may hand over several) are left out.
CommandLine ReadCommandLine(const std::vector<std::string> &arguments, const std::string &workingDirectory,
                            const std::string &hostName)
{
    std::vector<std::string> operands;
    bool optionsEnded = false, previews = false;
    for (const std::string &argument : arguments) {
        if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
            operands.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            return Exit(0, HelpText());
        } else if (argument == "--version") {
            return Exit(0, "Orvanto " ORVANTO_VERSION "\n");
        } else if (argument == "--previews") {
            previews = true;
        } else {
            return Exit(2, "", AppText::tr("orvanto: neznáma voľba ").toStdString() + Shown(argument) +
                                   AppText::tr("\nPomoc: orvanto --help\n").toStdString());
        }
    }
    CommandLine command;
    command.previews = previews;
    if (operands.empty())
        return command;
    TakeDirectory(command, operands.front(), workingDirectory, hostName);
    for (size_t i = 1; i < operands.size(); ++i)
        command.errors += AppText::tr("orvanto: nadbytočný argument ").toStdString() + Shown(operands[i]) +
                          AppText::tr(" vynechávam.\n").toStdString();
    return command;
}
