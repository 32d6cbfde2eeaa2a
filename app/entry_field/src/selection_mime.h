#pragma once
// The text a field offers on the clipboard or as the X selection. It shares the field's
// text instead of copying the selected part, so offering a long selection on every
// Shift+arrow costs nothing; the part is cut out when someone asks for it, or when the
// field is about to change while the part is small beside the whole (so a few selected
// characters never keep a long text alive).

#include <QMimeData>
#include <QString>
#include <QStringList>

namespace dentaku {

class SelectionMime : public QMimeData {
 public:
  SelectionMime(QString text, qsizetype start, qsizetype length);

  // Called before the field's text changes.
  void Settle();

  QStringList formats() const override;
  bool hasFormat(const QString& mimeType) const override;

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

 private:
  QString Part() const;

  QString source_;
  qsizetype start_, length_;
};

}  // namespace dentaku
