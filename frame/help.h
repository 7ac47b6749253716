// The HTML help: one folder of pages per language in the resources, each page
// named after its topic, opened in the desktop's browser.
#pragma once

#include <QString>
#include <string>

extern std::string HelpName;         // stem of the page folder: "morvel-e", "morvel-g"
extern std::string HelpTitle;
extern std::string HelpDefaultTopic; // the topic of context 0

void InitHelp(const std::string &name, const std::string &title, const std::string &defaultTopic);

// Opens the page of the topic; an empty topic takes the context's own topic,
// and a context without one the default topic. A missing page is reported in
// a message box. True when the page went to the browser.
bool ShowHelp(int context, const std::string &topic);
void ShowDefaultHelp();
void ShowDefaultHelp2();

// The topic a context number stands for ("" when it has none).
std::string HelpTopicOfContext(int context);
// The page file the request names; it may not exist.
QString HelpPagePath(int context, const std::string &topic);

// The resources folder with a trailing "/": share/morvel beside the
// executable's folder, else the source tree's resources when the program runs
// from its build folder. MORVEL_RESOURCES overrides both.
QString ResourcesDir();
// The folder one up from the program file's folder, with the leaf appended:
// "/opt/morvel/bin/morvel" gives "/opt/morvel/share/morvel/".
QString ResourcesDirOf(const QString &programFile, const QString &leaf = QStringLiteral("share/morvel"));
// The installed folder of that program file when it exists, else the source
// tree's resources folder when that exists, else the installed folder.
QString ResourcesDirFrom(const QString &programFile, const QString &sourceResources);
