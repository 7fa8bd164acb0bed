#ifndef KELO_UI_CLIENTCONFIG_H
#define KELO_UI_CLIENTCONFIG_H

#include <QString>

// One installation setting of "Setup.xml": the element's name and the text of
// its "Value" element.
class ClientConfig {
public:
    ClientConfig() = default;
    virtual ~ClientConfig() = default;

    const QString& GetKey() const { return m_key; }
    const QString& GetValue() const { return m_value; }
    void SetKey(const QString& key) { m_key = key; }
    void SetValue(const QString& value) { m_value = value; }

private:
    QString m_key;
    QString m_value;
};

#endif
