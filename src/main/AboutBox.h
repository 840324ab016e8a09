/*
 * A window that owns its generated layout and handles its OK button and key presses.
 */
#pragma once
// The About window.

#include "platform/ui/Application.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TAboutBox;
}

class TAboutBox : public QWidget, public TFormHandlers {
    Q_OBJECT
public:
    TAboutBox();
    // Needs a definition where Ui::TAboutBox is complete, because unique_ptr deletes it there.
    ~TAboutBox() override;

    void OKButtonClick(); // "OK"

    std::unique_ptr<Ui::TAboutBox> ui;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
