#pragma once

// The program body: sets up the application, creates every window once in
// order, runs the message loop and destroys the windows. Returns the exit code.
int RunProgram(int argc, char **argv);

// Creates the six windows in their order; the first becomes the main window.
void CreateWindows();
