// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversionrequest.h"

#include "questionfiles/setname.h"

namespace SetName = QuestionFiles::SetName;

namespace Convert {

namespace {

// Wraps the QCommandLineOption constructor so the option list in convertProgram can leave out the
// value name for flags; an option whose value name is empty takes no value.
QCommandLineOption option(const QStringList &names, const QString &help, const QString &value = {})
{
    return QCommandLineOption(names, help, value);
}

// Option names here are ASCII literals, turned into QString for the lookups in
// CommandLine::Outcome.
QString optionName(const char *name)
{
    return QString::fromLatin1(name);
}

// The format named by the option, if it was given.
Usage<std::optional<Format>> formatOption(const CommandLine::Outcome &parsed, const char *name)
{
    // An option that was not given yields an empty optional rather than an error, so the caller
    // keeps its own default.
    if (!parsed.isSet(optionName(name)))
        return std::optional<Format>();
    // Outcome::value gives the last value given, so "--from csv --from gift" asks for gift.
    const QString value = parsed.value(optionName(name));
    if (std::optional<Format> format = Exchange::formatNamed(value))
        return format;
    // Any name formatNamed does not know becomes a usage error that quotes the value and lists the
    // four accepted names.
    return UsageError {
        QStringLiteral("unknown format \"%1\": use gift, aiken, moodle-xml or csv").arg(value)};
}

// Fills in what an import's command line gives, or says what is wrong with it.
Usage<std::monostate> readImport(const CommandLine::Outcome &parsed, ConversionRequest &request)
{
    // The first positional argument is the word "import" itself, so a well-formed import has
    // exactly two: "import FILE".
    const QStringList &args = parsed.positional;
    const bool pool = parsed.isSet(optionName("pool"));
    if (args.size() != 2)
        return UsageError {QStringLiteral("import takes one FILE")};
    request.file = args[1];
    // Checked before the --set/--pool test, so "--category-sets --pool" without --set gets this
    // message and not the general one.
    if (request.categorySets && !parsed.isSet(optionName("set")))
        return UsageError {QStringLiteral(
            "--category-sets takes --set NAME, the set of the questions before the first "
            "category")};
    // Equal truth values cover both wrong cases: neither --set nor --pool, and both at once.
    if (pool == parsed.isSet(optionName("set")))
        return UsageError {QStringLiteral("import takes either --set NAME or --pool")};
    // request.setName was filled from --set by requestOf; with --pool the name is not checked.
    if (!pool && !SetName::isAcceptable(request.setName))
        return UsageError {QStringLiteral("\"%1\" is not a valid set name").arg(request.setName)};
    // Since the test above passed, pool here also means --set was absent.
    if (request.append && pool)
        return UsageError {QStringLiteral("--append goes with --set")};
    // -o and --output are names of one option, and Outcome keys its values under every name, so
    // checking "output" also catches -o.
    if (parsed.isSet(optionName("to")) || parsed.isSet(optionName("output")) || request.force)
        return UsageError {QStringLiteral("--to, -o and --force go with export")};
    // Success carries no value; the request was filled in place.
    return std::monostate {};
}

// Fills in what an export's command line gives, or says what is wrong with it.
Usage<std::monostate> readExport(const CommandLine::Outcome &parsed, ConversionRequest &request)
{
    // For export the set is positional: "export --pool" has one argument, "export Maths" has two.
    const QStringList &args = parsed.positional;
    const bool pool = parsed.isSet(optionName("pool"));
    if (args.size() != (pool ? 1 : 2))
        return UsageError {QStringLiteral("export takes either SET or --pool")};
    // Replaces what requestOf read from --set; a given --set is refused below in any case, and
    // with --pool the name is empty.
    request.setName = pool ? QString() : args[1];
    // The format is empty only when --to was absent, since a bad --to already failed in requestOf;
    // "export Maths" thus writes GIFT.
    if (!request.format)
        request.format = Format::Gift;
    // request.output is empty only without -o; "-o -" is not empty, so "--force -o -" passes here.
    if (request.force && request.output.isEmpty())
        return UsageError {QStringLiteral("--force goes with -o FILE")};
    // --from is read from the parsed options, since request.format for an export holds the --to
    // value.
    if (parsed.isSet(optionName("set")) || request.append || parsed.isSet(optionName("from"))
        || request.show || request.categorySets)
        return UsageError {
            QStringLiteral("--set, --append, --category-sets, --from and --show go with import")};
    return std::monostate {};
}

} // namespace

// The description for CommandLine::parse: no Qt window options (hasWindows is false) and the
// positional syntax shown in the usage line.
CommandLine::Program convertProgram()
{
    const QString format = QStringLiteral("FORMAT");
    // Aggregate initialization in the order Program declares its fields: name, description,
    // hasWindows, options, positionalSyntax.
    return {
        QStringLiteral("torvale-convert"),
        QStringLiteral(
            "Moves questions between the data folder and GIFT, Aiken, Moodle XML and CSV files.\n"
            "  torvale-convert import FILE --set NAME [--append] [--category-sets] [--from "
            "FORMAT]\n"
            "                              [--show]\n"
            "  torvale-convert import FILE --pool [--from FORMAT] [--show]\n"
            "  torvale-convert export SET [--to FORMAT] [-o FILE [--force]]\n"
            "  torvale-convert export --pool [--to FORMAT] [-o FILE [--force]]\n"
            "FORMAT is gift, aiken, moodle-xml or csv. An import reads a regular file of at most\n"
            "50 MiB, or standard input for FILE -: UTF-8, UTF-16 with a byte order mark, or else\n"
            "Windows-1252 with a note. An export writes to standard output, or with -o to a new\n"
            "regular file (an existing one with --force); never to a link, folder, pipe or\n"
            "device. CSV cells that a spreadsheet would take for formulas get a leading\n"
            "apostrophe, which an import takes off. The last line says \"N imported, M\n"
            "refused\" or \"N exported, M refused\". Exit status: 0 when every question was\n"
            "converted, 1 when one was refused or a file could not be read or written, 2 when\n"
            "the command line is wrong, 130 or 143 when Ctrl-C or SIGTERM stopped an import\n"
            "(what it added is taken back). A pool import that a kill or a power cut stopped is\n"
            "taken back by the next run on that data folder. --category-sets puts each GIFT\n"
            "$CATEGORY: or Moodle XML category into a set named after its last part; the\n"
            "questions before the first one go to --set NAME."),
        false,
        {
            option({QStringLiteral("set")}, QStringLiteral("Import into the set NAME."),
                QStringLiteral("NAME")),
            option({QStringLiteral("pool")}, QStringLiteral("Import into or export the pool.")),
            option({QStringLiteral("append")}, QStringLiteral("Add to a set that exists.")),
            option({QStringLiteral("category-sets")},
                QStringLiteral("Import each category into a set named after it; the questions "
                               "before the first category go to --set NAME.")),
            option({QStringLiteral("from")}, QStringLiteral("The format of the file imported."),
                format),
            option({QStringLiteral("to")}, QStringLiteral("The format exported (gift)."), format),
            option({QStringLiteral("o"), QStringLiteral("output")},
                QStringLiteral(
                    "Write to the regular file FILE; - is standard output, the default."),
                QStringLiteral("FILE")),
            option(
                {QStringLiteral("force")}, QStringLiteral("Replace an output file that exists.")),
            option({QStringLiteral("show")},
                QStringLiteral("Print each question imported: its ten fields as they are stored.")),
            option({QStringLiteral("dry-run")}, QStringLiteral("Check and report; write nothing.")),
            option({QStringLiteral("keep-going")},
                QStringLiteral("Convert the questions that are fine and report the others.")),
        },
        QStringLiteral("import FILE | export [SET]"),
    };
}

// Every option is read into the request whatever the direction; readImport or readExport then
// refuses those that belong to the other direction.
Usage<ConversionRequest> requestOf(const CommandLine::Outcome &parsed)
{
    ConversionRequest request;
    const QStringList &args = parsed.positional;
    request.setName = parsed.value(optionName("set"));
    request.append = parsed.isSet(optionName("append"));
    request.categorySets = parsed.isSet(optionName("category-sets"));
    request.output = parsed.value(optionName("output"));
    request.force = parsed.isSet(optionName("force"));
    request.show = parsed.isSet(optionName("show"));
    request.dryRun = parsed.isSet(optionName("dry-run"));
    request.keepGoing = parsed.isSet(optionName("keep-going"));
    request.dataFolder = parsed.dataFolder;
    // QStringList::value gives an empty string when there is no positional argument, so a bare
    // command line gets "say import or export".
    const bool importing = args.value(0) == QLatin1String("import");
    if (!importing && args.value(0) != QLatin1String("export"))
        return UsageError {QStringLiteral("say import or export")};
    request.direction
        = importing ? ConversionRequest::Direction::Import : ConversionRequest::Direction::Export;
    // The direction picks the option that names the format: --from for an import, --to for an
    // export.
    const Usage<std::optional<Format>> format = formatOption(parsed, importing ? "from" : "to");
    if (!format)
        return format.error();
    request.format = format.value();
    // Both checks fill the request in place and stop at the first fault found.
    const Usage<std::monostate> read
        = importing ? readImport(parsed, request) : readExport(parsed, request);
    if (!read)
        return read.error();
    return request;
}

} // namespace Convert
