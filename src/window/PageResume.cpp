#include "window/PageResume.h"

#include "window/Form1.h"
#include "window/LiveFolderTexts.h"
#include "engine/run/PageState.h"
#include "platform/NumberText.h"

#include <QFileInfo>

namespace {

QSize fieldPair(const TextBox& first, const TextBox& second) {
  return QSize(number_text::readInt32(first.text()).value_or(0), number_text::readInt32(second.text()).value_or(0));
}

QSize gridOf(const Form1& form) { return fieldPair(form.textTATE, form.textYOKO); }
QSize cellOf(const Form1& form) { return fieldPair(form.textThWidth, form.textThHeight); }

}  // namespace

PageState keptPageOf(const Form1& form) {
  PageState state;
  state.page = number_text::readInt16(form.textPage.text()).value_or(1);
  state.folder = form.textFolder.text();
  state.grid = gridOf(form);
  state.cell = cellOf(form);
  state.filled = form.cellCount();
  state.cells = form.filledCells();
  return state;
}

QString keepPageForNextStart(const Form1& form, const QString& statePath) {
  // While a folder is watched the page number is kept even with no cell filled, so the watch
  // started again goes on with the next page rather than meet its own first pages.
  if (form.cellCount() == 0 && !form.watching()) {
    forgetPageState(statePath);
    return {};
  }
  return writePageState(statePath, keptPageOf(form));
}

void resumeKeptPage(Form1& form, const QString& statePath) {
  const PageStateRead read = readPageState(statePath);
  if (!read.problem.isEmpty()) {
    form.StatusBar1.setPanelText(1, live_texts::keptPageUnreadable(read.problem), statePath);
    return;
  }
  if (!read.state) return;
  const PageState& state = *read.state;
  // Rebuilt on another grid, the cells would land elsewhere: the page is left as it was kept.
  if (state.grid != gridOf(form) || state.cell != cellOf(form) || state.filled > form.cellsPerPage()) {
    form.StatusBar1.setPanelText(1, live_texts::keptPageUnreadable(live_texts::keptPageOtherGrid()),
                                 statePath);
    return;
  }
  const QStringList missing = form.resumePage(state.page, state.folder, state.filled, state.cells);
  if (missing.isEmpty()) {
    form.StatusBar1.setPanelText(1, live_texts::keptPageResumed(int(state.cells.size())));
    return;
  }
  QStringList names;
  for (const QString& path : missing) names << QFileInfo(path).fileName();
  form.StatusBar1.setPanelText(1, live_texts::keptPageMissing(names.join(QStringLiteral(", ")), missing.size()),
                               missing.join(u'\n'));
}
