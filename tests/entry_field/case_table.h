#pragma once
// A table of cases as Qt Test's data rows: one row a case, named by the case's `row`,
// holding its index in the table. It checks nothing.

#include <QTest>
#include <cstddef>

template <class Case, std::size_t N>
void AddCaseRows(const Case (&cases)[N]) {
  QTest::addColumn<int>("index");
  for (std::size_t i = 0; i < N; ++i) QTest::newRow(cases[i].row) << static_cast<int>(i);
}

// The case of the row being run.
template <class Case, std::size_t N>
const Case& CurrentCase(const Case (&cases)[N]) {
  QFETCH(int, index);
  return cases[index];
}
