#include "wordstar/batch_convert.h"

#include "frame/codepages.h"
#include "frame/language_texts.h"
#include "frame/message_box.h"
#include "wordstar/export_generators.h"
#include "wordstar/wordstar_editor.h"

#include <QFile>
#include <QFileInfo>
#include <QApplication>

#include <algorithm>
#include <cstdio>

namespace {

QString Unquoted(QString Argument) {
    if (Argument.size() >= 2 && Argument.startsWith('"') && Argument.endsWith('"'))
        return Argument.mid(1, Argument.size() - 2);
    return Argument;
}

void ToStderr(const std::string &Line) {
    std::fputs(("morvel: " + Line + "\n").c_str(), stderr);
    std::fflush(stderr);
}

// A batch started without a display has nobody to answer a box: it says its
// failures on stderr, and through the message boxes only where they can be
// answered (a display, or the scripted answers of a test run).
bool BoxesCanBeAnswered() {
    return QGuiApplication::platformName() != QLatin1String("offscreen") ||
           qEnvironmentVariableIsSet("MORVEL_MODAL_SCRIPT");
}

void Report(const QString &Utf8Text, int Type) {
    const QByteArray local = Utf8Text.toLocal8Bit();
    std::fputs((local + "\n").constData(), stderr);
    std::fflush(stderr);
    if (BoxesCanBeAnswered())
        MessageBox(fromQString(Utf8Text, false /* code page 1252 */), Type, mbOKOnly);
}

} // namespace

QString BatchOutputName(const QString &Input, const QString &Extension) {
    const qsizetype slash = Input.lastIndexOf('/');
    const qsizetype dot = Input.lastIndexOf('.');
    if (dot > slash)
        return Input.left(dot + 1) + Extension;
    return Input + "." + Extension;
}

BatchOutcome BatchConvert(TWordstarEditor *Editor, const QStringList &Arguments) {
    if (!isBatchRequest(Arguments))
        return BatchOutcome::NotBatch;
    const QString sw = Arguments.at(1).toUpper();
    const QString input = Unquoted(Arguments.at(2));
    QString output = Arguments.size() > 3 ? Unquoted(Arguments.at(3)) : BatchOutputName(input, "NEW");
    if (sw == "/HTML")
        output = BatchOutputName(input, "HTML");

    if (!QFileInfo(input).isFile()) {
        Report(Language == 1 ? "Morvel: Datei " + input + " nicht gefunden" : "Morvel: file " + input + " not found",
               mtError);
        return BatchOutcome::Failed;
    }
    Editor->LoadSettings();
    Editor->ApplyProfile(input, false, false);
    if (!Editor->LoadFromFile(input)) {
        ToStderr("cannot read " + input.toStdString());
        return BatchOutcome::Failed;
    }
    std::string buffer;
    int32_t length = 0;
    if (!Editor->GetAllText(buffer, length)) {
        ToStderr("cannot read " + input.toStdString());
        return BatchOutcome::Failed;
    }
    // The text up to the buffer's closing NUL.
    std::string_view text(buffer.data(), std::min<size_t>(buffer.size(), static_cast<size_t>(std::max(length, 0))));
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos)
        text = text.substr(0, nul);

    ExportSource source;
    source.ansi = Editor->Charset() != 0;
    source.softChar = Editor->IndentChar(nullptr);
    source.markerLine = Editor->CodePageMarker() != PunktNO;

    if (sw == "/CLIP") {
        std::string clip(text);
        clip.push_back('\0');
        return Editor->BufferToClipboard(clip, static_cast<int32_t>(clip.size())) ? BatchOutcome::Succeeded
                                                                                   : BatchOutcome::Failed;
    }
    std::string bytes;
    if (sw == "/HTML")
        bytes = HtmlExportBytes(text, source);
    else
        bytes = BatchTextBytes(text, source,
                               sw == "/OEMTEXT"    ? BatchTextKind::Oem
                               : sw == "/ANSITEXT" ? BatchTextKind::Ansi
                                                   : BatchTextKind::Utf8);
    if (!WriteWholeFile(output.toStdString(), bytes)) {
        QApplication::beep();
        ToStderr("cannot write " + output.toStdString());
        return BatchOutcome::Failed;
    }
    return BatchOutcome::Succeeded;
}
