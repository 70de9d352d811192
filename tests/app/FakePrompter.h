#pragma once

#include <QString>
#include <QStringList>
#include <deque>

#include "Prompter.h"

namespace drevanto {

// Answers the window's questions from a script and keeps every text it was shown.
class FakePrompter : public Prompter {
public:
    void ShowMessage(const QString& text) override { messages << text; }
    bool AskYesNo(const QString& text) override {
        questions << text;
        if (answers.empty()) return defaultAnswer;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void ShowError(const QString& text) override { errors << text; }
    SaveAnswer AskSaveDiscardCancel(const QString& text) override {
        saveQuestions << text;
        return saveAnswer;
    }

    QStringList messages;
    QStringList questions;
    QStringList errors;
    std::deque<bool> answers;  // then defaultAnswer for every further question
    bool defaultAnswer = true;
    QStringList saveQuestions;
    SaveAnswer saveAnswer = SaveAnswer::Cancel;
};

}  // namespace drevanto
