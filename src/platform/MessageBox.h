#pragma once
#include <string>
#include <vector>

// Message boxes. With no display, or when dialogs are turned off (the environment variable
// BRINKHOLD_NO_DIALOGS, scripted runs and tests), the box is written to standard error instead
// and never blocks.
namespace platform {

enum class BoxIcon { Warning, Error, Information };
enum class BoxButtons { Ok, AbortRetryIgnore };
enum class BoxAnswer { Ok, Abort, Retry, Ignore };

struct BoxRecord {
    std::string text;
    std::string caption;
    BoxIcon icon;
    BoxButtons buttons;
};

// Shows a box with an OK button.
void messageBox(const std::string& text, const std::string& caption, BoxIcon icon);
// Shows a box with Abort, Retry and Ignore; a box that cannot be shown answers Ignore.
BoxAnswer abortRetryIgnoreBox(const std::string& text, const std::string& caption, BoxIcon icon);

// Sends every box to standard error instead of the screen.
void setDialogsToStderr(bool on);

// While one of these lives, boxes are recorded instead of shown (tests read them).
class MessageBoxCapture {
public:
    MessageBoxCapture();
    ~MessageBoxCapture();
    MessageBoxCapture(const MessageBoxCapture&) = delete;
    MessageBoxCapture& operator=(const MessageBoxCapture&) = delete;

    const std::vector<BoxRecord>& boxes() const { return boxes_; }
    void clear() { boxes_.clear(); }
    // The answer given to Abort/Retry/Ignore boxes while capturing.
    void setAnswer(BoxAnswer a) { answer_ = a; }

private:
    friend BoxAnswer show(const BoxRecord&);
    std::vector<BoxRecord> boxes_;
    BoxAnswer answer_ = BoxAnswer::Ignore;
    MessageBoxCapture* previous_;
};

}  // namespace platform
