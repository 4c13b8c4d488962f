#pragma once

class SystemPage;

// Places and styles the System page's controls: the heading, the form panel
// and the controls of each record's form, with their limits, design texts
// and focus order.
void LayOutSystemPage(SystemPage *page);
