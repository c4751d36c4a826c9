#pragma once
// Opening a dialog of another feature by its type when it must be on the stack before it is
// prepared (ViewController::openDialog prepares it first).

class BaseDialog;
class BundleData;

namespace DialogOpen {

// Makes the registered dialog (of that class for a shared type), shows it without a parent,
// then hands it the arguments; null when none is registered.
BaseDialog* showThenPrepare(int dialogType, const BundleData& args, const char* className = nullptr);
BaseDialog* showThenPrepare(int dialogType);

} // namespace DialogOpen
