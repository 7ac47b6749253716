// The pieces of the program start that do not need a running application:
// module start-up order, the batch switches, the platform choice for headless
// batch runs, exit codes and the report of an unexpected failure.
#pragma once

#include <QApplication>
#include <QStringList>
#include <exception>
#include <string>

// How the batch conversion of the command line ended.
enum class BatchOutcome { NotBatch, Succeeded, Failed };

// The switches that ask for a batch conversion (any case): /CLIP, /OEMTEXT,
// /ANSITEXT, /UTF8TEXT, /HTML.
bool isBatchSwitch(const QString &argument);
// The command line (program name first) asks for a batch conversion: a batch
// switch followed by an input file.
bool isBatchRequest(const QStringList &arguments);

// The command line (program name first) asks for /CLIP of an input file.
bool isClipRequest(int argc, char **argv);
// The first platform QT_QPA_PLATFORM names, without its options; empty
// when it names none.
QString namedPlatform();

// A batch switch as the first argument and an input file after it: the
// offscreen platform is chosen for the conversions, which show nothing,
// whatever display the environment names (one that is not there must not
// stop them), and for /CLIP when no display is named. True when it was chosen.
bool chooseHeadlessPlatform(int argc, char **argv);
// A batch switch is the only argument: without a display nothing could
// start, so the program says what is missing instead.
bool batchInputMissing(int argc, char **argv);
// A display (X11 or Wayland) or an explicit platform is set.
bool displayAvailable();
// The environment names a display other programs see (X11, Wayland or a
// platform of QT_QPA_PLATFORM), not the offscreen or minimal platform.
bool desktopNamed();

// 0 for a normal end or a successful batch, 1 for a failed batch.
int exitCodeFor(BatchOutcome outcome);

// Runs the start-up of the program's modules in their fixed order.
void initialiseModules();

// Tells the user about an unexpected failure and asks whether to go on;
// false means the program should end.
bool reportUnexpectedFailure(const std::exception &failure);

// The application object: a failure that escapes an event handler is reported
// and the user chooses to continue or to end the program.
class tApplication : public QApplication {
public:
    tApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
