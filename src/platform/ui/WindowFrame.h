#pragma once
// What a top-level window asks of the window manager beyond Qt's window flags.

class QWidget;

// A title bar without minimise and maximise boxes. Some window managers
// (openbox) give those boxes to every dialog and tool window whatever the
// Motif hints ask, but leave them off a toolbar window, a tool window pulled
// off its application; with a fixed size that leaves the close box at most.
// Marks window as a toolbar window ahead of the type its flags give it, on
// window systems that have window types. Creates the native window.
void AskForNoMinimizeBox(QWidget &window);
