#pragma once

class PolicyPage;

// The places, looks and first states of the Policy page's record forms: the
// page panel of forms, each form's captions, popups and fields, the
// description at the foot of each form with its hidden record-ID field, and
// the forms' tab order. Properties are set with the controls' signals held,
// so laying the forms out runs none of their handlers.
namespace PolicyLayout {

void LayOutPolicyForms(PolicyPage *page);

} // namespace PolicyLayout
