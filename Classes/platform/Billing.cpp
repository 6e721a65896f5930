#include "platform/Billing.h"

// No request sets an outcome callback yet, so each report has nobody to tell.
void Billing::jniCallbackFinishCheck(bool ok) { (void)ok; }

void Billing::jniCallbackDetails(const std::string& productsJson) { (void)productsJson; }

void Billing::jniCallbackBoughtItem() {}

void Billing::jniCallbackBoughtCancel() {}

void Billing::jniCallbackErrorNetWork() {}

void Billing::jniCallbackError() {}
