#pragma once

#include "model/contracts/Navigation.h"
#include "model/user/AppModel.h"
#include "server/Server.h"
#include "support/LogCapture.h"
#include "support/Reports.h"

#include <gmock/gmock.h>

namespace backline {

/// Keeps what the game would have put on the screen.
struct RecordedScreens : IDialog, IPopups, IFormQueue {
    struct Dialog {
        std::string Title;
        std::string Content;
        DialogCallback Answer;
    };

    void Show(const std::string& title, const std::string& content, DialogButtons, DialogCallback callback,
              bool) override {
        Dialogs.push_back({title, content, std::move(callback)});
    }
    void ShowLarge(const std::string& title, const std::string& content, DialogButtons buttons, DialogCallback callback,
                   bool canBeClosed) override {
        Show(title, content, buttons, std::move(callback), canBeClosed);
    }

    void Open(PopupType, std::any state) override { PopupStates.push_back(std::move(state)); }
    void CloseAll() override { PopupStates.clear(); }
    bool AllPopupsClosed() const override { return PopupStates.empty(); }

    void Init(ServiceContainer&) override {}
    void AddToQueue(std::shared_ptr<IQueueItem> item) override { Queued.push_back(std::move(item)); }
    void RequestNext() override {}

    std::vector<Dialog> Dialogs;
    std::vector<std::any> PopupStates;
    std::vector<std::shared_ptr<IQueueItem>> Queued;
    /// The texts of the error popups.
    std::vector<std::string> Errors;
};

/// The game without its screens, against the real server and the packed content. It begins logged in as a new player.
class OnlineGame : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Logs in and loads the static data, the catalogue and the store front, as every start does.
    void Start();
    /// Lets the commands that nobody waits for run out.
    static void Settle() { StepSeconds(0.5); }
    /// Presses a button of the sheet that a stand-in service is about to show.
    static void AnswerSheet(const std::string& outcome);
    /// The server keeps its database and its address.
    void StopServer();
    void StartServer();

    LogCapture Logs;
    RecordedScreens Screens;

private:
    std::optional<server::Server> _server;
    int _port = 0;
    Subscription _errors;
};

} // namespace backline
