#pragma once

#include "model/contracts/Screens.h"
#include "model/data/Enums.h"
#include "platform/reactive/Event.h"

#include <any>
#include <optional>
#include <string>

// How the game reaches its screens. A `state` is the record that the screen's view model expects; empty for none.

namespace backline {

class ServiceContainer;
struct NarrativeDialogSegment;

/// Receives the button that was pressed. May be empty.
using DialogCallback = std::function<void(DialogButtons)>;

/// The stack of full screens over the scene.
class IForms {
public:
    virtual ~IForms() = default;

    Event<> FormClosedEvent;

    /// Hides the form beneath.
    virtual void Open(FormType formType, std::any state = {}) = 0;
    /// Leaves the form beneath showing.
    virtual void OpenWithPrevious(FormType formType, std::any state = {}) = 0;
    virtual void CloseAll() = 0;
    virtual bool AllFormsClosed() const = 0;
};

class IPopups {
public:
    virtual ~IPopups() = default;

    Event<> PopupClosedEvent;

    virtual void Open(PopupType popupType, std::any state = {}) = 0;
    virtual void CloseAll() = 0;
    virtual bool AllPopupsClosed() const = 0;
};

class ISceneFlow {
public:
    virtual ~ISceneFlow() = default;

    /// Covers the screen, closes the forms and loads the scene.
    virtual void TransitTo(GameScene gameScene, std::any state = {}) = 0;
    /// Restarts from the loading screen, which logs in with that method.
    virtual void LoadStartingScene(LoginMethod loginMethod) = 0;
    virtual bool TransitInProgress() const = 0;
    virtual void ActivateFade() = 0;
    /// Removes the cover, ends the transit and asks the form queue for its next item.
    virtual void DeactivateFade() = 0;
};

class IDialog {
public:
    virtual ~IDialog() = default;

    /// Closing it without a button answers `Cancel`.
    virtual void Show(const std::string& title, const std::string& content, DialogButtons activeButtons,
                      DialogCallback callback = {}, bool canBeClosed = true) = 0;
    virtual void ShowLarge(const std::string& title, const std::string& content, DialogButtons activeButtons,
                           DialogCallback callback = {}, bool canBeClosed = true) = 0;
};

class IErrors {
public:
    virtual ~IErrors() = default;

    Event<> ErrorClosedEvent;

    virtual void Show(const std::string& content, DialogButtons activeButtons, DialogCallback callback = {},
                      bool canBeClosed = true) = 0;
    virtual void CloseAll() = 0;
    virtual bool AllErrorsClosed() const = 0;
};

/// A screen that waits for its moment.
class IQueueItem {
public:
    virtual ~IQueueItem() = default;

    virtual bool IsAllowedToShow() const = 0;
    virtual void Show() = 0;
    /// Higher goes first.
    virtual int Priority() const = 0;
};

class IFormQueue {
public:
    virtual ~IFormQueue() = default;

    /// Resolves the navigation services and listens for their screens to close.
    virtual void Init(ServiceContainer& container) = 0;
    /// Inserts it after the items of equal or higher priority, then asks for the next on the next frame.
    virtual void AddToQueue(std::shared_ptr<IQueueItem> toAdd) = 0;
    /// Shows the first item that may show, unless a scene is changing or an error is open.
    virtual void RequestNext() = 0;
};

class IMultiCharacterDialogs {
public:
    virtual ~IMultiCharacterDialogs() = default;

    Event<> DialogClosedEvent;

    /// With a tutorial, closing the dialogue completes that step of it.
    virtual void ShowCharacterDialogSegment(const NarrativeDialogSegment& segment,
                                            std::optional<TutorialName> tutorialName, int tutorialStep) = 0;
    virtual void CloseAll() = 0;
    virtual bool AllDialogsClosed() const = 0;
};

} // namespace backline
