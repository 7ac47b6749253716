/*
 * Starts a program through the modal driver, with file names converted from the system's bytes,
 * and offers two small quoting helpers.
 */
#include "frame/process.h"

#include "frame/files.h"
#include "frame/modal.h"

bool RunCommandLine(const std::string &program, const std::vector<std::string> &arguments)
{
    ProcessRequest request;
    request.program = FileNameFromBytes(QByteArray::fromStdString(program));
    for (const std::string &argument : arguments)
        request.arguments.append(FileNameFromBytes(QByteArray::fromStdString(argument)));
    request.wait = false;
    return modalDriver().startProcess(request).started;
}

std::string QuoteIfSpaces(const std::string &text)
{
    // Example: my file becomes 'my file', while it's mine stays as it is because it already holds
    // a quote.
    if (text.find(' ') != std::string::npos && text.find_first_of("'\"") == std::string::npos)
        return "'" + text + "'";
    return text;
}

std::string StripQuotes(const std::string &text)
{
    // Example: 'a b' becomes a b, while '' stays as it is.
    if (text.size() > 3 && (text.front() == '\'' || text.front() == '"') && text.back() == text.front())
        return text.substr(1, text.size() - 2);
    return text;
}
