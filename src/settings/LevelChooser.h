#pragma once
// The level chooser: opens a level's character description file, chosen by
// the level's name or by its file name.

#include "platform/ui/Application.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TFormOpenLevel;
}

class TFormOpenLevel : public QWidget, public TFormHandlers {
    Q_OBJECT
public:
    TFormOpenLevel();
    ~TFormOpenLevel() override;

    // Fills the two parallel lists from the settings file.
    void FormCreate() override;

    // A selection in one list selects the same position in the other.
    void CBLevelNameChange();
    void CBLevelFileChange();
    // "--->": opens the chosen level's file in the main window.
    void Button3Click();
    // "Обзор...": hands over to the main window's file dialog.
    void Button1Click();
    // "Отмена".
    void Button2Click();

    std::unique_ptr<Ui::TFormOpenLevel> ui;
};

extern TFormOpenLevel *FormOpenLevel;
