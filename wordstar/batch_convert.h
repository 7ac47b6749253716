// The batch conversion of the command line: a file turned into plain text,
// HTML or clipboard content without a window.
#pragma once

#include "frame/program_start.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class ClipTurnLock;
class TWordstarEditor;

// The command line (program name first). NotBatch when the first argument is
// no batch switch or the input is missing; the program then starts normally.
// Failures are told through the message seam (a missing input) or in one line
// on stderr (a read or write failure) and end as Failed.
BatchOutcome BatchConvert(TWordstarEditor *Editor, const QStringList &Arguments);

// The name of a batch output beside Input: the extension of the file name
// (a dot in a folder name is no extension) replaced by Extension.
QString BatchOutputName(const QString &Input, const QString &Extension);

// An argument without the quotes a shell script may have left around it.
QString BatchArgument(const QString &Argument);

// The environment variable that marks the background copy a /CLIP run hands
// the clipboard to; its value is the input's absolute name in hexadecimal
// bytes, so that a name that is no UTF-8 survives the hand-over.
inline constexpr const char *kClipServerVariable = "MORVEL_CLIP_SERVER";
// The descriptor on which the background copy tells the run that started it
// that it owns the clipboard, or why not.
inline constexpr const char *kClipReadyVariable = "MORVEL_CLIP_READY";
// The turn the run drew for its copy among the /CLIP runs on its display
// (see wordstar/clip_turns.h).
inline constexpr const char *kClipTurnVariable = "MORVEL_CLIP_TURN";

// Before the application object exists. A /CLIP run on a display hands
// its text to a background copy that owns the clipboard; the run itself
// leaves the display to the copy and runs headless, so that a display that
// stopped answering holds only the copy, which the run waits for no longer
// than its patience. The copy opens the display the environment named.
// True when this run is such a starter.
bool PrepareClipHandOver(int argc, char **argv);

// Before the application object stands: Line on stderr, or, in the
// background copy of a /CLIP run, to the run that waits for it.
void SayBeforeStart(const QString &Line);

// Called once the clipboard holds the batch's text, with the lock of Turn
// held: on a desktop the text lives only as long as the program, so the
// program stays until another program, or the copy of a later /CLIP run,
// takes the clipboard; it asks the display every second, for not every loss
// is heard. Lets the lock go once it watches for the later copy.
void KeepClipboardUntilTaken(ClipTurnLock &Lock, uint64_t Turn);
