#pragma once

class TApplication;

// The program body: prepares the process, sets up the application, creates
// every window once in order, runs the message loop and destroys the windows.
// Returns the exit code.
int RunProgram(int argc, char **argv);

// What the process needs before anything else runs: floating-point errors
// never trap (every exception masked, 64-bit mantissa, rounding to nearest),
// whatever was set before.
void PrepareProcess();

// The application's part of the start-up, once Qt's application exists: the
// title, the windows in order, the message loop until the main window is
// closed, then the windows' destruction.
void RunApplication(TApplication &application);

// Creates the six windows in their order; the first becomes the main window.
void CreateWindows();
