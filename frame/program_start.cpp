/*
 * Decides before Qt starts whether a batch run needs a display, and forces the offscreen platform
 * when it does not. It also maps a batch outcome to the exit code and wraps event delivery, so a
 * standard exception that escapes an event becomes a question to continue or quit.
 */
#include "frame/program_start.h"

#include "frame/helpers.h"
#include "frame/language_texts.h"
#include "frame/message_box.h"

#include <cstdlib>
#include <cstring>

bool isBatchSwitch(const QString &argument)
{
    const QString upper = argument.toUpper();
    return upper == "/CLIP" || upper == "/OEMTEXT" || upper == "/ANSITEXT" || upper == "/UTF8TEXT"
        || upper == "/HTML";
}

// Argument 0 is the program and 1 the switch, and at least one more argument must follow.
bool isBatchRequest(const QStringList &arguments)
{
    return arguments.size() >= 3 && isBatchSwitch(arguments.at(1));
}

bool displayAvailable()
{
    auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

bool isClipRequest(int argc, char **argv)
{
    return argc >= 3 && QString::fromLocal8Bit(argv[1]).toUpper() == "/CLIP";
}

QString namedPlatform()
{
    // Only the first platform name counts: xcb:foo=1;wayland gives xcb.
    return QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM")).section(';', 0, 0).section(':', 0, 0).trimmed();
}

bool desktopNamed()
{
    const QString platform = namedPlatform();
    if (!platform.isEmpty())
        return platform != "offscreen" && platform != "minimal";
    return displayAvailable();
}

bool chooseHeadlessPlatform(int argc, char **argv)
{
    if (argc < 3 || !isBatchSwitch(QString::fromLocal8Bit(argv[1])))
        return false;
    // The clipboard of /CLIP is the display's; the others never need one.
    if (isClipRequest(argc, argv) && displayAvailable())
        return false;
    // This is set before the application object is built, since Qt reads the variable then; it
    // replaces any platform already named.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

bool batchInputMissing(int argc, char **argv)
{
    return argc == 2 && isBatchSwitch(QString::fromLocal8Bit(argv[1]));
}

int exitCodeFor(BatchOutcome outcome)
{
    return outcome == BatchOutcome::Failed ? 1 : 0;
}

void initialiseModules()
{
    // The code-page tables are built at compile time; the shared texts start
    // in English until the settings name the language.
    SetLanguageTexts(0);
}

bool reportUnexpectedFailure(const std::exception &failure)
{
    const std::string text = std::string(failure.what()) + "\r\n\r\n"
        + LangShort("Weiterarbeiten? \"Nein\" beendet das Programm.",
                    "Continue working? \"No\" ends the program.");
    // Continuing is the default; only No ends the program, and with the Qt driver Escape also
    // answers No.
    return MessageBox(text, mtError, mbYesNo) != mrNo;
}

tApplication::tApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool tApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &failure) {
        // Returning false reports the event as unhandled; exit only stops the event loop once
        // control returns to it.
        if (!reportUnexpectedFailure(failure))
            QCoreApplication::exit(1);
        return false;
    }
}
