#pragma once

#include <QWidget>

class SpinButton;

// The two arrows of a spin button beside its text box; each press steps the buddy's number.
class SpinArrows : public QWidget {
 public:
  SpinArrows(SpinButton& model, QWidget* parent);
};
