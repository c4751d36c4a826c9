#include "Net/AppConnectionHandler.h"

#include <boost/asio/error.hpp>

AppConnectionHandler::AppConnectionHandler(NetControlSink sink) : m_sink(std::move(sink)) {}

void AppConnectionHandler::onStartConnect()
{
    m_sink(NetControlStartConnect);
}

void AppConnectionHandler::onConnected(const boost::system::error_code& ec)
{
    m_sink(ec ? NetControlClosed : NetControlConnected);
}

void AppConnectionHandler::onClosed(const boost::system::error_code& ec)
{
    if (ec == boost::asio::error::operation_aborted || ec == boost::asio::error::eof)
        m_sink(NetControlAborted);
    m_sink(NetControlClosed);
}
