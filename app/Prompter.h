#pragma once

#include <QString>

namespace drevanto {

// Every modal message and question of the window goes through this, so tests
// can answer without a person. The program's own one shows message boxes.
class Prompter {
public:
    virtual ~Prompter() = default;

    // A plain message with an OK button.
    virtual void ShowMessage(const QString& text) = 0;
    // A Yes/No question, Yes the default, Escape answering No. True on Yes.
    // The informative text, when there is one, is shown under the question
    // in a smaller hand: what answering it will do.
    virtual bool AskYesNo(const QString& text, const QString& informative = QString()) = 0;
    // An error that ended a command; the text already ends with its full stop.
    virtual void ShowError(const QString& text) = 0;
    // Whether to save before going on: Save the default, Escape answering
    // Cancel.
    enum class SaveAnswer { Save, Discard, Cancel };
    virtual SaveAnswer AskSaveDiscardCancel(const QString& text) = 0;
};

}  // namespace drevanto
