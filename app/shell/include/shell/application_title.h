#pragma once
// The application title: derived from the executable's path alone; it neither reads
// the file system nor resolves links.

#include <QString>
#include <QStringView>

namespace dentaku {

// The file name after the last "/" or "\", cut at its first ".", every character but
// the first lowered: "C:\\Tools\\MyTool.Beta.exe" gives "Mytool".
QString ApplicationTitle(QStringView executablePath);

}  // namespace dentaku
