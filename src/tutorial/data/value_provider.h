#pragma once

#include <memory>

namespace glimmora {

/// A value in a file of its own, which several places in a tutorial can share.
template <class T>
struct FieldSetting {
    T Value;
};

/// Gives a designer's value, wherever that is kept.
template <class T>
class ValueProvider {
public:
    virtual ~ValueProvider() = default;
    virtual const T& GetValue() const = 0;
};

/// Holds the value itself.
template <class T>
class DefaultProvider : public ValueProvider<T> {
public:
    explicit DefaultProvider(T data = {}) : _data(std::move(data)) {}
    const T& GetValue() const override { return _data; }

private:
    T _data;
};

/// Reads it from a shared setting.
template <class T>
class SOProvider : public ValueProvider<T> {
public:
    explicit SOProvider(std::shared_ptr<const FieldSetting<T>> setting) : _setting(std::move(setting)) {}
    const T& GetValue() const override { return _setting->Value; }

private:
    std::shared_ptr<const FieldSetting<T>> _setting;
};

}  // namespace glimmora
