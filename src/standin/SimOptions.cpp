/*
 * Reads the command line and environment into SimOptions, or stops with an exit code. Help and
 * version print their text and set 0; usage errors print to stderr and set 2; both cases return
 * nullopt. With --send only the method and parameters are taken; otherwise the simulation settings
 * are filled from the options, falling back to environment variables.
 */
#include "SimOptions.h"

#include <ProgramInfo.h>
#include <QCommandLineParser>
#include <cstdio>

namespace {

std::nullopt_t usageError(int* exitCode, const QString& message)
{
    std::fprintf(stderr, "chronovis-sim: %s\n(chronovis-sim --help zeigt die Optionen)\n",
                 qUtf8Printable(message));
    *exitCode = 2;
    // nullopt with *exitCode set tells the caller to exit with that code, so exitCode must not be
    // null.
    return std::nullopt;
}

} // namespace

std::optional<SimOptions> parseSimOptions(const QStringList& arguments, int* exitCode)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Stand-in for the timing application's automation server: serves the display over a user-only local\n"
        "socket, simulates a race event and produces detections.\n"
        "The online-server password is best given in the environment variable CHRONOVIS_SES_PASSWORD.\n"
        "CHRONOVIS_SIM_RATE sets the rate when --rate is not given; CHRONOVIS_SIM_STATS=FILE appends the\n"
        "counters (detections, OnTrigger events sent, detections sent to more than one trigger) every "
        "second."));
    const QCommandLineOption help({"h", "help"}, QStringLiteral("Shows this help."));
    const QCommandLineOption version({"v", "version"}, QStringLiteral("Shows the version."));
    const QCommandLineOption rate("rate",
                                  QStringLiteral("Simulated detections per second (default 0.5; 0: none)."),
                                  QStringLiteral("R"));
    const QCommandLineOption eventFile(
        "event-file", QStringLiteral("Events from a JSON file instead of the demo."), QStringLiteral("FILE"));
    const QCommandLineOption customer("ses-customer",
                                      QStringLiteral("Customer number for the online login (default 4711)."),
                                      QStringLiteral("C"));
    const QCommandLineOption password(
        "ses-password",
        QStringLiteral(
            "Password for the online login (visible in the process list; prefer CHRONOVIS_SES_PASSWORD)."),
        QStringLiteral("P"));
    const QCommandLineOption host("host", QStringLiteral("A further host name that connects (repeatable)."),
                                  QStringLiteral("NAME"));
    const QCommandLineOption seed(
        "seed", QStringLiteral("Seed of the simulated detections (default: random)."), QStringLiteral("N"));
    const QCommandLineOption send(
        "send", QStringLiteral("Sends one call to the running stand-in and prints the result."),
        QStringLiteral("METHOD"));
    parser.addOptions({help, version, rate, eventFile, customer, password, host, seed, send});
    parser.addPositionalArgument(QStringLiteral("params"),
                                 QStringLiteral("With --send: the parameters as a JSON array."),
                                 QStringLiteral("[JSON-ARRAY]"));

    // An unknown option or a missing option value ends here with exit code 2.
    if (!parser.parse(arguments))
        return usageError(exitCode, parser.errorText());
    // Help is checked before version and before any option value is read.
    if (parser.isSet(help)) {
        std::printf("%s", qUtf8Printable(parser.helpText()));
        *exitCode = 0;
        return std::nullopt;
    }

    if (parser.isSet(version)) {
        std::printf("chronovis-sim %s\n", qUtf8Printable(zielblickVersion()));
        *exitCode = 0;
        return std::nullopt;
    }

    SimOptions options;
    const QStringList positional = parser.positionalArguments();
    // With --send the simulation options are not read; at most one positional argument, the params
    // text, is allowed, and its JSON is not checked here.
    if (parser.isSet(send)) {
        if (positional.size() > 1)
            return usageError(exitCode,
                              QStringLiteral("--send nimmt höchstens ein JSON-Array als Parameter"));
        options.sendMethod = parser.value(send);
        // Gives an empty text when no params were given.
        options.sendParams = positional.value(0);
        return options;
    }
    // Without --send, any positional argument is an error.
    if (!positional.isEmpty())
        return usageError(exitCode, QStringLiteral("unerwartetes Argument: ") + positional.first());

    // A stand-in the display starts has no arguments; the environment can still set its rate.
    const bool rateFromEnvironment = !parser.isSet(rate) && qEnvironmentVariableIsSet("CHRONOVIS_SIM_RATE");
    if (parser.isSet(rate) || rateFromEnvironment) {
        bool ok = false;
        options.config.rate =
            (rateFromEnvironment ? qEnvironmentVariable("CHRONOVIS_SIM_RATE") : parser.value(rate))
                .toDouble(&ok);
        // The negated range test also refuses NaN, since every comparison with NaN is false. "abc"
        // fails the conversion, "-1" and "2e6" fail the range, and "0" is allowed.
        if (!ok || !(options.config.rate >= 0 && options.config.rate <= 1e6))
            return usageError(exitCode,
                              rateFromEnvironment
                                  ? QStringLiteral("CHRONOVIS_SIM_RATE erwartet eine Zahl von 0 bis 1000000")
                                  : QStringLiteral("--rate erwartet eine Zahl von 0 bis 1000000"));
    }
    // An unset variable gives an empty text, which means no counters are written.
    options.config.statsFile = qEnvironmentVariable("CHRONOVIS_SIM_STATS");
    if (parser.isSet(seed)) {
        bool ok = false;
        // toUInt refuses negative text and values past the unsigned range, so "-1" is an error.
        options.config.seed = parser.value(seed).toUInt(&ok);
        if (!ok)
            return usageError(exitCode, QStringLiteral("--seed erwartet eine ganze Zahl ab 0"));
    }
    // Empty when --event-file is not given.
    options.eventFile = parser.value(eventFile);
    if (parser.isSet(customer))
        options.config.sesCustomer = parser.value(customer);
    options.config.sesPassword =
        parser.isSet(password) ? parser.value(password) : qEnvironmentVariable("CHRONOVIS_SES_PASSWORD");
    // Collects every --host given, in order.
    options.config.hosts = parser.values(host);
    return options;
}
