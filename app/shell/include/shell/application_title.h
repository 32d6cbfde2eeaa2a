#pragma once
// The application title: derived from the executable's path alone; it neither reads
// the file system nor resolves links.

#include <QString>
#include <QStringView>

namespace dentaku {

// The file name after the last "/" or "\", cut at its first ".", every character but
// the first lowered: "C:\\Tools\\MyTool.Beta.exe" gives "Mytool".
QString ApplicationTitle(QStringView executablePath);

// The executable's path as the process was started: argv[0] on POSIX systems, so that a
// link keeps its own name, and the application's file path where there is none, as on
// Windows. Needs the application object.
QString StartedExecutablePath(int argc, const char* const argv[]);

}  // namespace dentaku
