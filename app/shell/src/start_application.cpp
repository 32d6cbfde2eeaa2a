#include "shell/start_application.h"

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace dentaku {

namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

// Qt's messages while it opens the display. They are held back: when it fails they are
// a page of advice ("reinstalling the application may fix this problem") around the
// one fact that matters, which the line of our own then names.
QMutex g_heldLock;
std::vector<HeldMessage> g_held;

QString TrimmedFirstLine(const QString& text) {
  return text.section(u'\n', 0, 0).trimmed();
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  QMutexLocker lock(&g_heldLock);
  if (type != QtFatalMsg) {
    g_held.push_back({type, QByteArray(context.category), text});
    return;
  }
  // Qt aborts after a fatal message; here it can only mean that no platform could be
  // started. Qt's first word on it says why (the display that could not be reached).
  const QString why = TrimmedFirstLine(g_held.empty() ? text : g_held.front().text);
  std::fprintf(stderr, "dentaku: cannot open the display: %s\n", why.toLocal8Bit().constData());
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char* argv[]) {
  const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  // Opened after all: what Qt said on the way goes out as it would have.
  QMutexLocker lock(&g_heldLock);
  for (const HeldMessage& message : g_held)
    previous(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
             message.text);
  g_held.clear();
  return application;
}

}  // namespace dentaku
