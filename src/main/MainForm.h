#pragma once
// The main window: the character description file, its list of characters and
// the fields of the character shown.

#include "platform/Application.h"

#include <QMainWindow>
#include <memory>

namespace Ui {
class TForm1;
}

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;

class TForm1 : public QMainWindow, public TFormHandlers {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // Reads the settings, takes the stored geometry, fills the lists and reads
    // the class list and the string table of the game data folder.
    void FormCreate() override;
    // Writes the geometry and the time of exit to the settings file.
    void FormDestroy() override;

    // Controls that other windows set: the level chooser's level name and the
    // viewer's model name.
    QLabel *LabelCurLevel = nullptr;
    QLineEdit *EditModel = nullptr;

private:
    void N2Click();

    void connectHandlers();

    std::unique_ptr<Ui::TForm1> ui;
};
