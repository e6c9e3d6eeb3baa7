#pragma once

#include "platform/networkplaces.h"

class QWidget;

// The questions of a network mount asked in the program's dialogs: the
// login (user, domain, password, anonymous, remember in the desktop's
// keyring) and the server's choices (an unknown host key).
class MountDialogs : public platform::MountQuestions {
public:
    explicit MountDialogs(QWidget *parent) : parent_(parent) {}

    std::optional<Login> AskLogin(const LoginRequest &request) override;
    int AskChoice(const std::string &message, const std::vector<std::string> &choices) override;

private:
    QWidget *parent_;
};
