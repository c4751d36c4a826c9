#include "Service/TriggerArgs.h"

int32_t TriggerArg::asInt() const {
    return (m_kind == Kind::Int || m_kind == Kind::Int64) ? static_cast<int32_t>(m_int) : 0;
}

int64_t TriggerArg::asInt64() const {
    return (m_kind == Kind::Int || m_kind == Kind::Int64) ? m_int : 0;
}

int32_t TriggerArgs::getInt(std::size_t index) const {
    return index < m_args.size() ? m_args[index].asInt() : 0;
}

int64_t TriggerArgs::getInt64(std::size_t index) const {
    return index < m_args.size() ? m_args[index].asInt64() : 0;
}

const char* TriggerArgs::getText(std::size_t index) const {
    return index < m_args.size() ? m_args[index].asText() : nullptr;
}

std::string TriggerArgs::getString(std::size_t index) const {
    const char* text = getText(index);
    return text ? std::string(text) : std::string();
}

bool TriggerArgs::kindAt(std::size_t index, TriggerArg::Kind& kind) const {
    if (index >= m_args.size()) return false;
    kind = m_args[index].kind();
    return true;
}

const void* TriggerArgs::pointerAt(std::size_t index) const {
    return index < m_args.size() ? m_args[index].asPointer() : nullptr;
}
