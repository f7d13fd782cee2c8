#pragma once

class Control;
class Form1;
class QWidget;
struct ControlSpec;

// A widget for one control of the inventory, bound both ways to its model: what the user does
// goes into the model (which raises the handlers), and the model's changes come back into the
// widget without echoing as user input.
QWidget* createControlView(const ControlSpec& design, Control& model, Form1& form, QWidget* parent);

// Mirrors the model's own Enabled flag; the widget tree disables what frames hold.
void bindEnabled(Control& model, QWidget* widget);
