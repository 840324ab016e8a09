/*
 * Tries on each show and move event to fit the window to an outer size, until one attempt
 * succeeds.
 */
#pragma once
// The image chooser: an empty window.

#include "platform/Application.h"

#include <QWidget>

class TForm2 : public QWidget, public TFormHandlers {
    Q_OBJECT
public:
    TForm2();

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void fitOuterSize();

    bool m_outerSizeFitted = false;
};
