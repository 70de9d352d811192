#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

#include "Prompter.h"

namespace drevanto {

// Answers the window's questions from a script and keeps every text it was shown.
class FakePrompter : public Prompter {
public:
    void ShowMessage(const QString& text) override {
        messages << text;
        Showing();
    }
    bool AskYesNo(const QString& text, const QString& informative = QString()) override {
        questions << text;
        informativeTexts << informative;
        Showing();
        if (answers.empty()) return defaultAnswer;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void ShowError(const QString& text) override {
        errors << text;
        Showing();
    }
    SaveAnswer AskSaveDiscardCancel(const QString& text) override {
        saveQuestions << text;
        Showing();
        return saveAnswer;
    }

    QStringList messages;
    QStringList questions;
    QStringList informativeTexts;  // one for each question, empty where it had none
    QStringList errors;
    std::deque<bool> answers;  // then defaultAnswer for every further question
    bool defaultAnswer = true;
    QStringList saveQuestions;
    SaveAnswer saveAnswer = SaveAnswer::Cancel;
    // What a box does to the windows while it shows (a real one, once
    // closed, gives the keys back to its parent).
    std::function<void()> whileShowing;

private:
    void Showing() {
        if (whileShowing) whileShowing();
    }
};

}  // namespace drevanto
