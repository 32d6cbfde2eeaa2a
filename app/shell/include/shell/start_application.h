#pragma once
// The application object, or the end of the process when the window system cannot be
// reached: no box can be shown there, so the failure goes to standard error as one line
// and the exit code is 1. Every other start-up failure is left to the guarded run.

#include <QApplication>
#include <memory>

namespace dentaku {

// argc must outlive the application object, as Qt requires.
std::unique_ptr<QApplication> StartApplication(int& argc, char* argv[]);

}  // namespace dentaku
