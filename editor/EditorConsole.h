#pragma once
// The editor's log window "Console": a scrolling list of text lines that the editor and
// game code write to with printf-style messages, and that shows the engine's log lines
// while the editor exists. It lives as long as the editor; the filter typed into it is one
// object of the whole program and survives the editor.
#include <string>
#include <vector>

class DorvelEditor;

class EditorConsole
{
public:
    // A line longer than this is cut to its first MaxLineLength characters.
    static constexpr size_t MaxLineLength = 1023;

    // Starts with the line "Welcome to Dorvelhaven!".
    EditorConsole();

    // Formats the message and appends it as a new line; never pass outside text as the
    // format (use AddLog("%s", text)).
    void AddLog(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Clear();
    // The window, bound to the editor's mShowConsole.
    void Draw(DorvelEditor& editor);

    const std::vector<std::string>& Lines() const { return mLines; }

    // How a line is coloured: lines holding "[error]" red, lines beginning "# " orange.
    enum class LineKind
    {
        Plain,
        Error,
        Heading,
    };
    static LineKind KindOf(const std::string& line);

private:
    std::vector<std::string> mLines;
    bool mScrollToBottom = false;
};
