/*
 * Turns a help request into an HTML page file in the resources folder and hands it to the modal
 * driver's URL opener. The topic is the one given, else the context's entry in the table, else the
 * default topic, else "P_Intro". The folder stem is HelpName, or a language-chosen stem when that
 * is empty. ShowHelp checks the topic's characters and the file's existence before opening, and
 * reports each failure in a message box in the current language.
 */
#include "frame/help.h"

#include "frame/codepages_qt.h"
#include "frame/language_texts.h"
#include "frame/message_box.h"
#include "frame/modal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <cctype>

std::string HelpName;
std::string HelpTitle;
std::string HelpDefaultTopic = "P_Intro";

namespace {

struct ContextTopic {
    int context;
    const char *topic;
};

// Searched front to back by HelpTopicOfContext, where the first match wins. Context 0 has no
// entry, so it always falls through to the default topic.
constexpr ContextTopic kTopics[] = {
    {16, "P_LOCATESTRING"}, {17, "P_EDITORFONTS"}, {36, "P_CONTENT"},  {40, "P_MACRO"},
    {45, "P_TRANSLATION"},  {46, "P_FILEEXPORT"},  {47, "P_DOUBLECLICK"}, {51, "P_FILEFORMAT"},
    {52, "P_WRAP"},         {53, "P_SAVE"},        {54, "P_FEELING"},  {55, "P_DICT"},
    {56, "P_MISC"},         {57, "P_HIGHLT"},      {58, "P_WS"},
};

// A topic names a page in the help folder and nothing else.
bool isPageName(const std::string &topic)
{
    // Only letters, digits, "_" and "-" pass, so "../x" or "a/b" is rejected. Such a topic can
    // never reach a file outside the page folder.
    if (topic.empty() || topic.size() > 64)
        return false;
    for (char c : topic)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'))
            return false;
    return true;
}

std::string topicFor(int context, const std::string &topic)
{
    if (!topic.empty())
        return topic;
    std::string own = HelpTopicOfContext(context);
    if (!own.empty())
        return own;
    // InitHelp may set an empty default, and then "P_Intro" still gives a page name.
    return HelpDefaultTopic.empty() ? std::string("P_Intro") : HelpDefaultTopic;
}

std::string helpName()
{
    if (!HelpName.empty())
        return HelpName;
    return Language == 1 ? "morvel-g" : "morvel-e";
}

void report(const char *english, const char *german, const QString &path)
{
    // The UTF-8 literal gets the path in place of %1 and goes to the message box as 8-bit text.
    const QString text = QString::fromUtf8(Language == 1 ? german : english).arg(path);
    MessageBox(fromQString(text, false), mtError, mbOKOnly);
}

} // namespace

void InitHelp(const std::string &name, const std::string &title, const std::string &defaultTopic)
{
    HelpName = name;
    HelpTitle = title;
    HelpDefaultTopic = defaultTopic;
}

std::string HelpTopicOfContext(int context)
{
    for (const ContextTopic &entry : kTopics)
        if (entry.context == context)
            return entry.topic;
    return {};
}

QString HelpPagePath(int context, const std::string &topic)
{
    return ResourcesDir() + QString::fromStdString(helpName()) + "-html/"
           + QString::fromStdString(topicFor(context, topic)) + ".html";
}

bool ShowHelp(int context, const std::string &topic)
{
    const std::string page = topicFor(context, topic);
    // HelpPagePath resolves the topic again from the same inputs, so path and page always name the
    // same topic.
    const QString path = HelpPagePath(context, topic);
    // The path is built even for a rejected topic, so the message can show it.
    if (!isPageName(page) || !QFileInfo(path).isFile()) {
        report("Help page %1 not found", "Hilfeseite %1 nicht gefunden", path);
        return false;
    }
    if (!modalDriver().openUrl(QUrl::fromLocalFile(path).toString())) {
        report("The help page %1 could not be opened in a browser",
               "Die Hilfeseite %1 konnte nicht im Browser geöffnet werden", path);
        return false;
    }
    return true;
}

void ShowDefaultHelp()
{
    ShowHelp(0, HelpDefaultTopic);
}

void ShowDefaultHelp2()
{
    ShowHelp(0, HelpDefaultTopic);
}

QString ResourcesDirOf(const QString &programFile, const QString &leaf)
{
    const qsizetype slash = programFile.lastIndexOf('/');
    // Without any "/", the current folder stands in for the program's folder.
    QString folder = slash >= 0 ? programFile.left(slash) : QDir::currentPath();
    if (folder.endsWith('/'))
        folder.chop(1);
    // "/a/bin/prog" cuts to "/a/bin" and then to "/a", which gives "/a/" + leaf + "/".
    const qsizetype up = folder.lastIndexOf('/');
    if (up >= 0)
        folder.truncate(up);
    return folder + "/" + leaf + "/";
}

QString ResourcesDirFrom(const QString &programFile, const QString &sourceResources)
{
    const QString installed = ResourcesDirOf(programFile);
    if (QFileInfo(installed).isDir())
        return installed;
    if (!sourceResources.isEmpty() && QFileInfo(sourceResources).isDir())
        return sourceResources.endsWith('/') ? sourceResources : sourceResources + "/";
    // When neither folder exists, the installed path is still returned, so a later missing page is
    // reported with that path.
    return installed;
}

QString ResourcesDir()
{
    // The override is taken even when the folder is absent; only a trailing "/" is added.
    const QString overridden = qEnvironmentVariable("MORVEL_RESOURCES");
    if (!overridden.isEmpty())
        return overridden.endsWith('/') ? overridden : overridden + "/";
#ifdef MORVEL_SOURCE_DIR
    const QString source = QStringLiteral(MORVEL_SOURCE_DIR "/resources/");
#else
    const QString source;
#endif
    return ResourcesDirFrom(QCoreApplication::applicationFilePath(), source);
}
