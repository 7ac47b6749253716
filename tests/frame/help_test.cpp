/*
 * Checks where the help resources are found and how help pages open. The resource folder comes
 * from the program path, a source-tree fallback, or the MORVEL_RESOURCES variable set through
 * ResourcesIn. Pages are checked for presence and for working links in both language folders.
 * ShowHelp and ShowDefaultHelp hand a file URL to the scripted driver, in the folder chosen by the
 * last InitHelp call. A missing page or a failing browser is reported as a message.
 */
#include "frame/help.h"
#include "frame/language_texts.h"
#include "tests/support/scripted_modal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct ResourcesIn {
    // Unsets the variable on destruction instead of restoring a former value.
    explicit ResourcesIn(const QString &dir) { qputenv("MORVEL_RESOURCES", dir.toUtf8()); }
    ~ResourcesIn() { qunsetenv("MORVEL_RESOURCES"); }
};

const char *const kTopics[] = {"P_Intro", "P_LOCATESTRING", "P_EDITORFONTS", "P_CONTENT",
                               "P_MACRO", "P_TRANSLATION", "P_FILEEXPORT", "P_DOUBLECLICK",
                               "P_FILEFORMAT", "P_WRAP", "P_SAVE", "P_FEELING",
                               "P_DICT", "P_MISC", "P_HIGHLT", "P_WS"};
} // namespace

TEST(ResourcesDir, OneFolderUpFromTheProgramFile)
{
    // The resource folder is the program's folder's parent plus the given name, with a trailing
    // slash; without a name it is "share/morvel".
    EXPECT_EQ(ResourcesDirOf("/Apps/X.app/Contents/MacOS/x", "Resources"), "/Apps/X.app/Contents/Resources/");
    EXPECT_EQ(ResourcesDirOf("/MacOS/x", "Resources"), "/Resources/");
    EXPECT_EQ(ResourcesDirOf("/usr/bin/morvel"), "/usr/share/morvel/");
    EXPECT_EQ(ResourcesDirOf("/home/me/morvel/build/app/morvel"), "/home/me/morvel/build/share/morvel/");
    QDir current = QDir::current();
    current.cdUp();
    // A bare program name resolves against the parent of the current folder.
    EXPECT_EQ(ResourcesDirOf("morvel"), current.path() + "/share/morvel/");
}

TEST(ResourcesDir, TheBuildFolderHasTheResourcesAndTheVariableOverrides)
{
    EXPECT_TRUE(QFile::exists(ResourcesDir() + "morvel-e-html/P_Intro.html")) << ResourcesDir().toStdString();
    ResourcesIn override("/somewhere/else");
    // The variable's value is used as given, with a slash appended.
    EXPECT_EQ(ResourcesDir(), "/somewhere/else/");
}

TEST(ResourcesDir, ABuildFolderWithoutTheCopyFallsBackToTheSourceTree)
{
    QTemporaryDir root;
    const QString program = root.path() + "/build/app/morvel";
    const QString source = root.path() + "/src/resources";
    // A build-folder share folder that exists wins over the source tree; the source tree is used
    // only when it alone exists, and with neither the build path is still returned.
    EXPECT_EQ(ResourcesDirFrom(program, source), root.path() + "/build/share/morvel/"); // neither exists
    ASSERT_TRUE(QDir().mkpath(source));
    EXPECT_EQ(ResourcesDirFrom(program, source), source + "/");
    ASSERT_TRUE(QDir().mkpath(root.path() + "/build/share/morvel"));
    EXPECT_EQ(ResourcesDirFrom(program, source), root.path() + "/build/share/morvel/");
}

TEST(Help, EveryTopicHasItsPageInBothLanguages)
{
    for (const char *folder : {"morvel-e-html", "morvel-g-html"})
        for (const char *topic : kTopics) {
            QFile page(ResourcesDir() + folder + "/" + topic + ".html");
            ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << folder << "/" << topic;
            const QByteArray html = page.readAll();
            EXPECT_TRUE(html.contains("<title>")) << topic;
            EXPECT_GT(html.size(), 400) << folder << "/" << topic;
        }
}

TEST(Help, EveryLinkOfAPageFindsItsPage)
{
    // The capture stops at '#' or a quote, so anchors are dropped and pure in-page links such as
    // "#top" are not counted.
    const QRegularExpression link(R"re(href="([^"#]+)")re");
    int links = 0;
    for (const char *folder : {"morvel-e-html", "morvel-g-html"})
        for (const char *topic : kTopics) {
            QFile page(ResourcesDir() + folder + "/" + topic + ".html");
            ASSERT_TRUE(page.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(page.readAll());
            for (const QRegularExpressionMatch &m : link.globalMatch(html)) {
                ++links;
                EXPECT_TRUE(QFile::exists(ResourcesDir() + folder + "/" + m.captured(1)))
                    << folder << "/" << topic << " -> " << m.captured(1).toStdString();
            }
        }
    EXPECT_GT(links, 2 * 15); // the overview links every topic, each page back
}

TEST(Help, ContextsNameTheirTopics)
{
    EXPECT_EQ(HelpTopicOfContext(16), "P_LOCATESTRING");
    EXPECT_EQ(HelpTopicOfContext(51), "P_FILEFORMAT");
    EXPECT_EQ(HelpTopicOfContext(58), "P_WS");
    EXPECT_EQ(HelpTopicOfContext(15), "");
}

TEST(Help, ShowHelpAsksTheDriverForThePageOfTheLanguage)
{
    ScriptedModalDriver script;
    InitHelp("morvel-e", "Morvel", "P_Intro");
    EXPECT_TRUE(ShowHelp(16, "P_LOCATESTRING"));
    // InitHelp's first argument picks the language folder, with "-html" appended.
    InitHelp("morvel-g", "Morvel", "P_Intro");
    // An empty topic is looked up from the context: 53 leads to P_SAVE.
    EXPECT_TRUE(ShowHelp(53, ""));
    ShowDefaultHelp();
    ASSERT_EQ(script.urls.size(), 3u);
    EXPECT_TRUE(script.urls[0].startsWith("file:///"));
    EXPECT_TRUE(script.urls[0].endsWith("/morvel-e-html/P_LOCATESTRING.html")) << script.urls[0].toStdString();
    EXPECT_TRUE(script.urls[1].endsWith("/morvel-g-html/P_SAVE.html"));
    EXPECT_TRUE(script.urls[2].endsWith("/morvel-g-html/P_Intro.html"));
    EXPECT_TRUE(script.messages.empty());
    // Switches back to English so later tests get English pages.
    InitHelp("morvel-e", "Morvel", "P_Intro");
}

TEST(Help, AMissingPageIsReported)
{
    QTemporaryDir dir;
    ResourcesIn resources(dir.path());
    ScriptedModalDriver script;
    InitHelp("morvel-e", "Morvel", "P_Intro");
    EXPECT_FALSE(ShowHelp(0, "P_Intro"));
    // A name reaching outside the help folder fails too and is reported; neither call hands a URL
    // to the driver.
    EXPECT_FALSE(ShowHelp(0, "../../etc/passwd"));
    EXPECT_TRUE(script.urls.empty());
    ASSERT_EQ(script.messages.size(), 2u);
    EXPECT_TRUE(script.messages[0].text.contains("P_Intro.html"));
}

TEST(Help, ABrowserThatFailsIsReported)
{
    ScriptedModalDriver script;
    script.urlResult = false;
    // When the driver cannot open the URL, ShowHelp returns false and reports it once.
    EXPECT_FALSE(ShowHelp(0, ""));
    EXPECT_EQ(script.messages.size(), 1u);
}
