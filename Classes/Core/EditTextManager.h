#pragma once
// The native text input: which field is being edited on the Java side.

#include "Core/Singleton.h"

class EditTextManager {
    VARNHELM_DECLARE_SINGLETON(EditTextManager)

public:
    virtual ~EditTextManager() = default;
    virtual bool init();
    // True while the platform's text editor is open.
    bool isEditState() const { return m_editState; }
    void setEditState(bool on) { m_editState = on; }

private:
    EditTextManager() = default;

    bool m_editState = false;
};
